/*
 * Takes a game module from its address to a running, visible game, and takes it down again.
 * loadGame() shuts down the hosted game, shows the splash if wanted, and then creates a loader
 * whose events drive the rest: completion leads through connect() to showGame(), and failures and
 * uncaught errors go to the logs. gameLoader, apiProxy and gameURL together say what is hosted,
 * and shutdownGame() empties them. Since the game can quit inside a call made to it, code that
 * follows such a call has to check that the game is still there.
 */
#include "wrapper/qmgamewrapper/hosting/GameWrapper.h"

#include "runtime/core/Text.h"
#include "runtime/display/Stage.h"
#include "wrapper/apis/QMGameDataAPI.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/context/AppContext.h"
#include "wrapper/qmgamewrapper/controllers/AppController.h"
#include "wrapper/qmgamewrapper/hosting/ApiProxy.h"
#include "wrapper/qmgamewrapper/hosting/LocalLoader.h"
#include "wrapper/qmgamewrapper/hosting/Splash.h"
#include "wrapper/qmgamewrapper/hosting/WrapperAPI.h"
#include "wrapper/qmgamewrapper/promotion/InGameAd.h"
#include "wrapper/qmgamewrapper/screens/Centring.h"
#include "wrapper/qmgamewrapper/screens/GpuFramework.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"
#include "wrapper/qmgamewrapper/settings/GameConfig.h"

namespace wrapper {

using namespace runtime;

namespace {

/// A flag of the game's `config` object, which the configuration variable of the same name can turn over.
struct ButtonFlag {
    // Serves both as the property name in `config` and as the name of the configuration variable.
    std::string_view name;
    bool shown;
};

// The values that hold when no variable says otherwise.
constexpr ButtonFlag BUTTON_FLAGS[] = {
    {"showQuitButtons", true},
    {"showMoreGamesButtons", true},
    {"showLeaderboardButtons", false},
};

// Throws when there is no config object, which configureButtons() turns into the log lines about
// an old API.
void writeButtonFlags(const std::shared_ptr<Object>& config) {
    if (!config)
        throw Error("The game has no config object", ErrorId::NotFound);
    for (const auto& [name, shown] : BUTTON_FLAGS) {
        // Only the exact text of the opposite value counts. With showQuitButtons, shown is true,
        // so "false" makes overridden true and true != true writes false; an empty text or "0"
        // leaves it true. With showLeaderboardButtons, "true" gives false != true, which writes
        // true.
        const bool overridden = GameConfig::getVariable(name) == (shown ? "false" : "true");
        config->set(name, shown != overridden);
    }
}

} // namespace

GameWrapper* GameWrapper::current() {
    const auto& controller = QMGameWrapper::instance().appController;
    return controller ? controller->gameWrapper.get() : nullptr;
}

GameWrapper::GameWrapper(Stage& stage, Rect /*screenRect*/, std::shared_ptr<AppContext> context,
                         AppController& controller)
    : stage(stage), context_(std::move(context)), appController_(controller),
      wrapperAPI_(std::make_shared<WrapperAPI>(*this, controller)) {
    QMGameWrapper::textDebug("Game Wrapper Created.");
}

// Defined here because the header only declares ApiProxy, Splash and InGameAd, and a unique_ptr
// needs the whole type to delete its object.
GameWrapper::~GameWrapper() = default;

void GameWrapper::loadGame(const std::string& url) {
    loadGame(FileSource(url));
}

void GameWrapper::loadGame(FileSource game) {
    // Comes before gameURL is set, because shutting down clears it.
    shutdownGame();
    QMGameWrapper::textDebug("Loading game:" + game.address());
    // The address is copied out before the next line moves the source away.
    gameURL = game.address();
    game_ = std::move(game);
    if (context_->skipSplash)
        startLoadGame();
    else
        loadAndShowSplash();
}

void GameWrapper::shutdownGame() {
    // Done before the check for a loader, because during the splash there is no loader yet.
    splash_.reset();
    // Letting go first keeps a game that answers the message with a further quit from starting this over.
    const auto loader = std::exchange(gameLoader, nullptr);
    // Held in a local, the proxy outlives both calls below, even if the game quits again inside
    // them.
    const auto proxy = std::exchange(apiProxy, nullptr);
    gameURL.reset();
    // Without a loader there is no game to tell and nothing on the stage to remove, so a repeated
    // call ends here.
    if (!loader)
        return;

    QMGameWrapper::textDebug("shutting down game");
    // An exception from the game must not keep the loader from being closed and taken off the
    // stage. If the message throws, dispose() is skipped.
    try {
        if (proxy) {
            proxy->notifyGame(CONTAINER_GAME_QUITTING);
            proxy->dispose();
        }
    } catch (const std::exception&) {
        QMGameWrapper::textDebug("unable to shut down game");
    }
    loader->close();
    loader->removeFromParent();
    removeHouseAd();
    QMGameWrapper::textDebug("ad is shut down");
    loaderListeners_.clear();
    QMGameWrapper::textDebug("events and variables cleared");
}

void GameWrapper::onDSOReady() {
    QMGameWrapper::textDebug("GameWrapper::onDSOReady");
}

void GameWrapper::onDSOFailed() {
    QMGameWrapper::textDebug("GameWrapper::onDSOFailed");
}

void GameWrapper::loadAndShowSplash() {
    log("Init Container.");
    splash_ = std::make_unique<Splash>(stage, [this] { onSplashComplete(); });
}

void GameWrapper::onSplashComplete() {
    QMGameWrapper::textDebug("GameWrapper::onSplashComplete::");
    removeSplash();
}

void GameWrapper::removeSplash() {
    splash_.reset();
    startLoadGame();
}

void GameWrapper::startLoadGame() {
    loadAndShowGame();
}

// The listeners are attached before loadModule(), so that an event raised during the load itself
// is not missed.
void GameWrapper::loadAndShowGame() {
    log("Load game...");
    gameLoader = std::make_shared<LocalLoader>();
    placeGame();
    loaderListeners_ += gameLoader->addEventListener(Event::COMPLETE, [this] { onGameLoaded(); });
    loaderListeners_ += gameLoader->addEventListener(
        ErrorEvent::FAILED, [this](const ErrorEvent& event) { onGameLoadError(event.error.message()); });
    loaderListeners_ +=
        gameLoader->addEventListener(ErrorEvent::UNCAUGHT, [this](const ErrorEvent& event) { onGameError(event); });
    // Index 0 puts the game behind everything else on the stage. It stays hidden until showGame(),
    // so a module that fails to connect is never seen.
    stage.addChildAt(gameLoader, 0);
    gameLoader->setVisible(false);
    loadModule();
}

void GameWrapper::loadModule() {
    QMGameWrapper::textDebug("begin loading '" + game_.address() + "'");

    const bool onIOS = context_->platform == PlatformType::IOS;
    if (onIOS) {
        // Fixed log text, not the result of any check.
        for (const char* line : {"iOS platform", "allow code import worked", "allow bytes code execution"})
            QMGameWrapper::textDebug(line);
    }
    gameLoader->load(game_, {.shareDomain = onIOS});
}

// Positions the still empty loader. Under the two stage modes named here it is left where it is.
void GameWrapper::placeGame() {
    const auto stageMode = ALSettings::getSetting("stg");
    if (stageMode == "noScaleBottomAlign" || stageMode == "noScaleForced")
        return;
    // Only a flag at this point; showGame() applies it to the stage once the game has loaded.
    if (!centreOrStretch(*gameLoader, stage, ALSettings::getSetting("aln") == "top"))
        QMGameWrapper::instance().useExactScale = true;
}

void GameWrapper::onGameLoaded() {
    QMGameWrapper::textDebug("Game Loaded successfully.");
    // The stage takes over the module's own frame rate, if the loader has a module to ask.
    if (const auto& module = gameLoader->module())
        stage.setFrameRate(module->frameRate());
    QMGameWrapper::textDebug("Passed Stage");

    // Kept in a local because gameLoader may be null after the calls into the game below. A
    // missing domain is handled like a missing API class.
    const auto domain = gameLoader->domain();
    const auto apiClass = domain ? domain->findClass(API_CLASS) : nullptr;
    if (!apiClass) {
        const std::string reason = std::string("The module has no class ") + API_CLASS;
        // A downloaded copy can be a whole module that is no game. The loader's source knows whether it has given
        // way already.
        if (gameLoader->giveWay(reason))
            return;
        return onGameLoadError(reason);
    }
    GpuFramework::probe(*domain);
    connect(apiClass);

    // The game runs inside each of these calls, and may quit there.
    apiProxy->tellGameAPIReady();
    // After a quit apiProxy is null, and sendPlatformToGame() would throw.
    if (!domain->unloaded())
        sendPlatformToGame(context_);
    // showGame() uses gameLoader without a test, so it must not run after a quit.
    if (!domain->unloaded())
        showGame();
}

// Prepares the API class before the game is told that the container is ready, so that the
// properties and button flags are in place by then.
void GameWrapper::connect(std::shared_ptr<Object> apiClass) {
    QMGameWrapper::textDebug("Created API Object");
    apiClass->set("platform", context_->getPlatformName());
    apiClass->set("playerName", "Guest");
    // A class that refuses this property is logged as outdated, and the game goes on without it.
    try {
        apiClass->set("wrapperAPI", wrapperAPI_);
    } catch (const std::exception&) {
        log("Outdated Client API used");
    }
    // A call from the game carries the command, the game id and a list of arguments. For
    // ("qmShowAd", id, [10, 20]) the handler sees 10 as args[0] and 20 as args[1].
    apiProxy = std::make_unique<ApiProxy>(apiClass, [this](const Arguments& call) {
        onGameApiEvent(call.text(0), call.text(1), Arguments(call[2].list()));
    });
    QMGameWrapper::textDebug("Created API Proxy");
    configureButtons(*apiClass);
    QMGameWrapper::textDebug("Passed Init");
}

// Failure is not fatal here: without a usable config object the game keeps its own button
// settings, and only the logs say so.
void GameWrapper::configureButtons(const Object& apiClass) {
    try {
        writeButtonFlags(apiClass.get("config").object());
    } catch (const std::exception&) {
        const std::string cause =
            "You may also get this error if you are not calling QMGAmeAPI.create within your games constructor class.";
        const std::string advice = "Please see documentation for example.";
        log("This game is not using API v.2 or newer.  Configuration variables are not supported.");
        log(cause);
        log(advice);
        QMGameWrapper::textDebug(
            "This game is not using API v.02 or newer.  Configuration variables are not supported.");
        QMGameWrapper::textDebug(cause + " " + advice);
    }
}

void GameWrapper::showGame() {
    QMGameWrapper& app = QMGameWrapper::instance();
    QMGameWrapper::textDebug("API created successfully.");
    gameLoader->setVisible(true);
    QMGameDataAPI::logStat(QMGameDataAPI::STAT_GAME_PLAY);
    if (app.showGameStartAd)
        showAdvertisement("gameStart");
    if (app.useExactScale)
        stage.setScaleMode(ScaleMode::ExactFit);
    // Read after the scale mode is set, so that the recorded size belongs to the mode in use.
    app.displayWidth = stage.stageWidth();
    app.displayHeight = stage.stageHeight();
    QMGameWrapper::textDebug("Width at game loaded:" + toText(app.displayWidth));
    QMGameWrapper::textDebug("Height at game loaded:" + toText(app.displayHeight));
}

// Reports only. The loader stays hosted and hidden until the next loadGame() or shutdownGame()
// removes it.
void GameWrapper::onGameLoadError(const std::string& reason) {
    log("[ERROR] could not load game:" + reason, LogFunction::ERROR_LEVEL);
    // Whatever the debug settings say: the player is left with a black window, and should find the reason somewhere.
    deviceLog(QMGameWrapper::LOG_TAG, "[ERROR] could not load game '" + gameURL.value_or("") + "': " + reason);
}

// Leaves the game running: an uncaught error is logged, but does not unload the module.
void GameWrapper::onGameError(const ErrorEvent& event) {
    const Error& error = event.error;
    const std::string summary = "[GAME ERROR] id=" + toText(static_cast<int>(error.id())) +
                                ",error=" + error.message() + "/raw=" + event.toString();
    const std::string stack = "--->stack:" + error.location();
    QMGameWrapper::textDebug(summary);
    QMGameWrapper::textDebug(stack);
    log(summary);
    log(stack, LogFunction::ERROR_LEVEL);
    // Whatever the debug settings say: to the player this is a button that does nothing.
    deviceLog(QMGameWrapper::LOG_TAG, "Uncaught error in the game: " + error.message());
}

void GameWrapper::report(const std::string& text) {
    log(text);
    QMGameWrapper::textDebug(text);
}

} // namespace wrapper
