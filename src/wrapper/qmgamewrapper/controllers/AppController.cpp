/*
 * Drives a hosted game through the app's life: it loads the game, passes pause, resume and
 * back-key events to it and shows the more-games panel. Application events come in through
 * listeners set in the constructor, the game's own requests through `onGameEvent`, and messages to
 * the game go out through `notifyGame`. `isStageActive_` filters out repeated activations and
 * deactivations, and `showingMoreGames_` sends the back key to the panel before the game. After an
 * activation the resume comes either from a short timer or from a tap on an overlay.
 */
#include "wrapper/qmgamewrapper/controllers/AppController.h"

#include "runtime/core/time/Scheduler.h"
#include "runtime/display/Stage.h"
#include "runtime/display/input/KeyEvent.h"
#include "runtime/display/input/PointerEvent.h"
#include "runtime/system/Application.h"
#include "runtime/text/TextField.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/sdk/Huale.h"
#include "wrapper/qmgamewrapper/console/TestHarness.h"
#include "wrapper/qmgamewrapper/context/AppContext.h"
#include "wrapper/qmgamewrapper/hosting/ApiProxy.h"
#include "wrapper/qmgamewrapper/hosting/GameWrapper.h"
#include "wrapper/qmgamewrapper/overlays/OverlayManager.h"
#include "wrapper/qmgamewrapper/promotion/MoreGamesShim.h"
#include "wrapper/qmgamewrapper/screens/DesignSpace.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"
#include "wrapper/qmgamewrapper/tracking/TrackingManager.h"
#include "wrapper/ui/InlineCommand.h"

namespace wrapper {

using namespace runtime;

namespace {

constexpr double RESUME_DELAY = 250;
constexpr char RESUME_LINE[] = "sending resume commmand to game";

SpritePtr makeResumeOverlay() {
    constexpr double TEXT_WIDTH = 150;
    const Size size = DesignSpace::size();
    auto overlay = std::make_shared<Sprite>();
    overlay->graphics().fillRect({0, 0, size.width, size.height}, SolidFill{0xFFFFFF, 0.9});

    const auto message =
        overlay->addChild(std::make_shared<TextField>(TextFormat{.size = 18, .align = TextAlign::Center}));
    message->setText("Tap to resume");
    message->setSelectable(false);
    message->setSize(TEXT_WIDTH, message->size().height);
    message->setPosition((size.width - TEXT_WIDTH) / 2, size.height / 2 - 10);
    return overlay;
}

// False when the service throws, which tells `showMoreGames` to open the wrapper's own panel
// instead.
bool showHualeMoreGames() {
    try {
        Huale::service().showMoreGames();
        return true;
    } catch (const std::exception&) {
        QMGameWrapper::textDebug("Hua not active.  Showing regular more games.");
        return false;
    }
}

} // namespace

// `gameWrapper` is declared first and so is built first: it gets `context` before the move into
// `context_`, and `*this` while the members after it do not exist yet, so its constructor must not
// use them through the controller.
AppController::AppController(Stage& stage, Rect screenRect, std::shared_ptr<AppContext> context)
    : gameWrapper(std::make_unique<GameWrapper>(stage, screenRect, context, *this)), stage_(stage),
      screenRect_(screenRect), context_(std::move(context)) {
    gameWrapper->signaller.bind([this](const std::string& e) { onGameEvent(e); });
    if (context_->testing)
        createConsole();

    Application& application = Application::current();
    listeners_ += application.addEventListener(Application::ACTIVATE, [this] { onActivate(); });
    listeners_ += application.addEventListener(Application::DEACTIVATE, [this] { onDeactivate(); });
    listeners_ += application.addEventListener(KeyEvent::DOWN, [this](KeyEvent& ke) { onMainKeyDown(ke); });
}

// Defined here, where `GameWrapper` and `TestHarness` are complete types, as deleting them through
// a `unique_ptr` needs; the header only declares them.
AppController::~AppController() = default;

void AppController::loadGame(const std::string& gameURL) {
    gameWrapper->loadGame(gameURL);
}

void AppController::loadGame(const FileSource& game) {
    gameWrapper->loadGame(game);
}

void AppController::pauseGame() {
    TrackingManager::trackCustomEvent("GameDeactivate");
    gameWrapper->packages.checkForPackages = true;
    notifyGame(GameWrapper::CONTAINER_GAME_PAUSING);
}

void AppController::resumeGame() {
    TrackingManager::trackCustomEvent("GameReactivate");
    Application::current().setIdleMode(IdleMode::KeepAwake);
    notifyGame(GameWrapper::CONTAINER_GAME_RESUMED);
}

void AppController::quitGame() {
    QMGameWrapper::textDebug("quitGame");
    gameWrapper->shutdownGame();
}

void AppController::quitApp() {
    TrackingManager::trackCustomEvent("GameQuit");
    TrackingManager::endSession();
    Application::current().exit();
}

void AppController::notifyGame(std::string_view e) {
    gameWrapper->notifyGame(e);
}

void AppController::showMoreGames(const std::string& /*catName*/, const std::string& newBaseUrl) {
    // The presence of "hua" is enough, whatever its value. If that service shows its own page, no
    // panel opens and the game gets no notice from here.
    if (ALSettings::getSetting("hua") && showHualeMoreGames())
        return;

    showingMoreGames_ = true;
    // A second call replaces the open panel, without telling the game that the first was
    // dismissed.
    removeMoreGamesPanel();
    moreGamesShim_ =
        std::make_shared<MoreGamesShim>(Rect{stage_.x(), stage_.y(), stage_.stageWidth(), stage_.stageHeight()},
                                        std::make_shared<InlineCommand>("Close", [this] { closeMoreGames(); }),
                                        context_, ALSettings::applicationId(), newBaseUrl);
    stage_.addChild(moreGamesShim_);
    notifyGame(GameWrapper::CONTAINER_MORE_GAMES_SHOWING);
    gameWrapper->reportGameState("more_games");
}

void AppController::closeMoreGames() {
    showingMoreGames_ = false;
    removeMoreGamesPanel();
    notifyGame(GameWrapper::CONTAINER_MORE_GAMES_DISMISSED);
    gameWrapper->reportGameState("main_menu");
}

void AppController::onMainKeyDown(KeyEvent& ke) {
    // Other results leave the idle mode alone. A declined key is not consumed, so its default
    // action still follows, and the KeepAwake that `resumeGame` set is lifted.
    if (offerBackKey(ke) == BackKey::Declined) {
        QMGameWrapper::textDebug("Game is not handling handling back button events.");
        Application::current().setIdleMode(IdleMode::Normal);
    }
}

void AppController::onGameQuit() {
    quitGame();
}

void AppController::simulateBackButton() {
    log("Simulating Device Back Button.  Your game must set a flag in the API in order to get this event.");
    // Not dispatched, just handed to the handler, so consuming it has no effect outside this call.
    KeyEvent backKey(KeyEvent::DOWN, Key::BACK);
    onMainKeyDown(backKey);
}

// Tries the panel, then the game. The key is consumed only where one of them takes it; otherwise
// it goes on its way, and the result tells the caller why.
AppController::BackKey AppController::offerBackKey(KeyEvent& ke) {
    if (ke.keyCode != Key::BACK)
        return BackKey::Settled;
    QMGameWrapper::textDebug("Back Button Pressed:" + std::to_string(ke.keyCode));
    if (showingMoreGames_) {
        closeMoreGames();
        consume(ke);
        return BackKey::Settled;
    }

    if (!gameWrapper->apiProxy)
        return BackKey::NoGame;
    const Object& apiClass = *gameWrapper->apiProxy->apiClass;
    if (!apiClass.has("gameHandlesBackButton"))
        return BackKey::NotAsked;
    QMGameWrapper::textDebug("API has game handles back button variable");
    if (!apiClass.get("gameHandlesBackButton").toFlag())
        return BackKey::Declined;
    QMGameWrapper::textDebug("its set to true.  We tell the game back was pressed and stop propigation.");
    notifyGame(GameWrapper::CONTAINER_BACK_BUTTON_PRESSED);
    consume(ke);
    return BackKey::Settled;
}

void AppController::consume(KeyEvent& ke) {
    ke.preventDefault();
    ke.stopImmediatePropagation();
}

// The harness has to exist before the sink can use it, and the sink has to be set before `log` is
// assigned to the game wrapper, so that both write to one console.
void AppController::createConsole() {
    harness_ = std::make_unique<TestHarness>();
    harness_->createConsole(
        {std::make_shared<InlineCommand>("Simulate Back Button", [this] { simulateBackButton(); })});
    log.sink = [this](std::string_view text, int level) { harness_->log(text, level); };
    gameWrapper->log = log;
}

void AppController::removeMoreGamesPanel() {
    // Empties the member first; with no panel open the call does nothing.
    if (const auto panel = std::exchange(moreGamesShim_, nullptr))
        panel->removeFromParent();
}

void AppController::onDeactivate() {
    // Otherwise a resume still waiting from `onActivate` would reach the game after its pause.
    pendingResume_.cancel();
    if (!std::exchange(isStageActive_, false))
        return;
    log("sending pause command to game");
    pauseGame();
}

void AppController::onActivate() {
    // The flag starts as true, so an activation with no deactivation before it, as at start-up,
    // does nothing.
    if (std::exchange(isStageActive_, true))
        return;
    restoreOrientation();
    // Here the resume waits for the tap, so no timer is set.
    if (context_->wrapperTapToResume && !DesignSpace::stretched()) {
        showResumeOverlay();
        return;
    }
    QMGameWrapper::textDebug(RESUME_LINE);
    pendingResume_ = delayedCall(RESUME_DELAY, [this] {
        resumeGame();
        OverlayManager::onActivate();
    });
}

void AppController::restoreOrientation() {
    if (!stage_.supportsOrientationChange())
        return;
    QMGameWrapper::textDebug("On resume.  Stage Orientation:" + stage_.orientation());
    const auto& initial = QMGameWrapper::instance().initialOrientation;
    // Turns the stage only if the initial orientation is known and the stage has left it.
    if (initial && *initial != stage_.orientation()) {
        QMGameWrapper::textDebug("Setting Orientation to Deafult:" + *initial);
        stage_.setOrientation(*initial);
    }
}

void AppController::showResumeOverlay() {
    log("showing 'tap to resume' overlay");
    // Built once and kept, so the click listener is added once too, however often the overlay is
    // shown.
    if (!resumeOverlaySprite_) {
        resumeOverlaySprite_ = makeResumeOverlay();
        listeners_ += resumeOverlaySprite_->addEventListener(PointerEvent::CLICK, [this] { activateGame(); });
    }
    stage_.addChild(resumeOverlaySprite_);
}

void AppController::activateGame() {
    log(RESUME_LINE);
    resumeOverlaySprite_->removeFromParent();
    resumeGame();
}

// Both handlers are virtual, so a subclass can change the outcome: `SingleAppController` also ends
// the app on a quit. Other events are ignored.
void AppController::onGameEvent(const std::string& e) {
    if (e == GameWrapper::CMD_SHOW_MORE_GAMES)
        showMoreGames();
    else if (e == GameWrapper::CMD_QUIT_GAME)
        onGameQuit();
}

} // namespace wrapper
