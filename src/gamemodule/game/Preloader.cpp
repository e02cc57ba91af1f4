/*
 * Takes the module from its arrival on the stage to the running game. start() reads the config,
 * runs the actions meant for the page's host, connects to the host and draws the menus; from then
 * on checkLoading() looks in each frame whether everything is there. The "continue" action or the
 * config's skip mode calls startup(), which makes Main and loads the packages, and showMain()
 * finally swaps the menu for Main. The steps share their settings through GameState.
 */
#include "gamemodule/game/Preloader.h"

#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/assets/AssetLibrary.h"
#include "gamemodule/engine/core/ActionManager.h"
#include "gamemodule/engine/core/MouseEmulator.h"
#include "gamemodule/engine/externalAPIs/ExternalAPIManager.h"
#include "gamemodule/engine/externalAPIs/ExternalTabletAPI.h"
#include "gamemodule/engine/externalAPIs/PlayCountTracker.h"
#include "gamemodule/engine/externalAPIs/StatsManager.h"
#include "gamemodule/engine/menu/MenuScreenManager.h"
#include "gamemodule/engine/playerUnique/DataXML.h"
#include "gamemodule/game/Main.h"
#include "runtime/core/time/Scheduler.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/Module.h"
#include "runtime/net/Url.h"

#include <algorithm>

namespace gamemodule {

using namespace runtime;

namespace {

constexpr int MAIN_FRAME = 2;
/// How far below the top of the display `titleY` lies.
constexpr double TITLE_MARGIN = 20;

struct State {
    std::weak_ptr<Preloader> reference;
    bool gameInBuilder = false;
};

void readNativeSize() {
    auto& vars = GameState::vars();
    const XmlElement size = DataXML::getConfig("gameSize");
    vars.nativeGameWidth = size.number("nativeWidth");
    vars.nativeGameHeight = size.number("nativeHeight");
    vars.menuAppend = "";
}

// Compares whole entries with the shortened host that calculateHosts() stores, so an entry with a
// subdomain does not match. Without a host nothing matches, and no domain action runs.
bool listsPageHost(const std::string& hosts) {
    const auto& host = GameState::vars().host;
    return host && std::ranges::count(split(hosts, ","), *host) > 0;
}

void runDomainActions() {
    for (const auto& section : DataXML::xml().children("domainActions")) {
        for (const auto& entry : section.children("domainAction")) {
            if (listsPageHost(entry.attribute("domain")))
                ActionManager::doAction(entry.attribute("action"));
        }
    }
}

void startTracking() {
    StatsManager& stats = StatsManager::create();
    if (DataXML::isEnabled("analyticsTracking"))
        stats.startSession();
    if (DataXML::isEnabled("playCounter"))
        single<PlayCountTracker>().track(DataXML::getConfig("playCounter").attribute("id"), Module::current().url());
}

} // namespace

// State holds the preloader weakly, so this gives null again once it is gone. The plain pointer
// does not keep it alive either, so fetch it anew for each use.
Preloader* Preloader::REFERENCE() {
    return single<State>().reference.lock().get();
}

bool Preloader::gameInBuilder() {
    return single<State>().gameInBuilder;
}

void Preloader::setGameInBuilder(bool inBuilder) {
    single<State>().gameInBuilder = inBuilder;
}

Preloader::Preloader()
    : Clip(MAIN_FRAME), baseLayer_(addChild(std::make_shared<Sprite>())),
      overlayLayer_(addChild(std::make_shared<Sprite>())) {
    GameState::init();
    if (!gameInBuilder())
        assets_.emplace();
    // Registered before start(), because a domain action run there may already call it.
    continueAction_ = ActionManager::registerAction("continue", [this] { startup(); });
    arrival_ = addEventListener(ADDED_TO_STAGE, [this] { start(); });
    play();
}

void Preloader::start() {
    arrival_.cancel();
    single<State>().reference = std::static_pointer_cast<Preloader>(shared());
    // Must come first: it sets the host that the domain actions are chosen by, and the config that
    // the later steps read.
    readConfig();
    runDomainActions();
    startTracking();
    if (const Value x = GameState::get("startingX"); !x.isNothing())
        setX(x.toNumber());
    connectToHost();
    listenToDisplay();
    sizeGame();
    drawMenus();
    sizeGame();
}

void Preloader::readConfig() {
    // The editor's document goes into DataXML first and is read back below, so in both modes
    // gameData and DataXML hold the same config.
    if (gameInBuilder())
        DataXML::replaceXML(gameData);
    gameData = DataXML::xml();

    GameState::vars().gameName = DataXML::getConfig("gameName").attribute("name");
    readNativeSize();
    calculateHosts();
    for (const auto& section : gameData.children("gameVars"))
        GameState::applyGameVars(section);
}

void Preloader::calculateHosts() {
    const std::string& address = Module::current().url();
    const auto pieces = split(address, "/");
    if (pieces.size() < 3 || isPackageUrl(address))
        return;
    // Piece 2 is what follows the two slashes. From "play.site.test:8080" the last two labels,
    // "site.test:8080", are kept, and cutting at the colon leaves "site.test" as the host.
    auto labels = split(pieces[2], ".");
    if (labels.size() > 2)
        labels.erase(labels.begin(), labels.end() - 2);
    GameState::vars().fullPath = address;
    GameState::vars().host = split(join(labels, "."), ":").front();
}

void Preloader::connectToHost() {
    ExternalAPIManager& externalAPI = ExternalAPIManager::create();
    externalAPI.addAPI(std::make_shared<ExternalTabletAPI>(*this));
    externalAPI.doAction("initGame", "");
}

void Preloader::listenToDisplay() {
    // Not null here, because start() runs on arrival on the stage.
    Stage& display = *stage();
    loadingCheck_ = onFrame([this] { checkLoading(); });
    handles_ += display.addEventListener(Stage::RESIZE, [this] { sizeGame(); });
    handles_ += display.addEventListener(Stage::FULL_SCREEN,
                                         [&display] { GameState::set("fullScreenMode", display.fullScreen()); });
}

void Preloader::sizeGame() {
    const auto& vars = GameState::vars();
    if (!stage() || !vars.allowResize || GameState::isTrue("skipResize"))
        return;
    // `vars` refers to the shared variables, so the lines below see the values that this call
    // stores.
    readNativeSize();
    // The negated test turns away NaN as well as zero and negative widths, which could not serve
    // as a divisor.
    if (!(vars.nativeGameWidth > 0))
        return;

    // A game of 800 by 600 on a stage of 1000 by 900 gets the scale 1.25 and the top 900 - 750 =
    // 150. `titleY` is in the game's own units: (20 - 150) / 1.25 = -104, which lands 20 below the
    // display's top. On a lower stage the top turns negative and the game's upper edge is cut off.
    const double scale = stage()->stageWidth() / vars.nativeGameWidth;
    const double top = stage()->stageHeight() - vars.nativeGameHeight * scale;
    setScale(scale);
    setY(top);
    GameState::set("debug", top);
    GameState::set("titleY", (TITLE_MARGIN - top) / scale);
}

void Preloader::drawMenus() {
    // A domain action may have started the game already.
    if (!handedOver()) {
        menuManager_ = baseLayer_->addChild(std::make_shared<MenuScreenManager>());
        menuManager_->renderMenu("preloader");
    }
    // The overlay layer was added after the base layer, so what goes in here also lies above the
    // game once showMain() has added it.
    if (DataXML::isEnabled("overlayMenu")) {
        const auto overlayMenuManager = overlayLayer_->addChild(std::make_shared<MenuScreenManager>());
        overlayMenuManager->renderMenu(DataXML::getConfig("overlayMenu").attribute("startingMenu"));
    }
    if (MouseEmulator::configured())
        overlayLayer_->addChild(std::make_shared<MouseEmulator>());
}

void Preloader::checkLoading() {
    auto& vars = GameState::vars();
    // A module has arrived whole before its program starts, so it has no progress of its own to report.
    if (currentFrame() == totalFrames())
        vars.moduleLoadingPercent = 1;
    // These values are shares, with 1 for done. With external assets the smaller one counts: 1 for
    // the module and 0.4 for the assets give 0.4, and the check goes on in the next frame.
    vars.loadingPercent = vars.moduleLoadingPercent;
    if (GameState::get("gameUsesExternalAssets").matches(true))
        vars.loadingPercent = std::min(vars.loadingPercent, GameState::get("externalAssetDownloadPercent").toNumber());
    if (vars.loadingPercent != 1)
        return;

    loadingCheck_.cancel();
    vars.gameReady = "true";
    gameLoaded = true;
    // If startup() has run before loading ended, the skip mode has nothing left to decide, and it
    // must not set gameReady back to "false".
    if (!startedUp_)
        applyHandOverMode();
}

void Preloader::applyHandOverMode() {
    const XmlElement skip = DataXML::getConfig("skipPreloader");
    const std::string mode = skip.attribute("autoSkip");
    // In this mode loading alone does not make the game ready; startup() sets the variable to
    // "true" again when it is called.
    if (mode == "apiBased")
        GameState::vars().gameReady = "false";
    // With any other mode, or when the host or variable does not fit, the menu stays until
    // "continue" calls startup().
    if (mode == "true" || (mode == "domainBased" && listsPageHost(skip.attribute("skipOnDomains"))) ||
        (mode == "variableBased" && GameState::isTrue(skip.attribute("varName"))))
        startup();
}

void Preloader::startup() {
    // Marks the start before doing anything, so that a repeated or nested call returns here and
    // Main is made only once.
    if (std::exchange(startedUp_, true))
        return;
    GameState::vars().gameReady = "true";
    gotoAndStop(MAIN_FRAME);
    // The constructor makes the sound manager now, before the packages load. Main's start() waits
    // until showMain() puts it on the stage.
    main_ = std::make_shared<Main>();
    if (GameState::isTrue("singleFile"))
        showMain();
    else
        loadPackages();
}

void Preloader::loadPackages() {
    // The game starts without a package that fails.
    const auto load = [](const std::string& name, const std::function<void()>& next) {
        AssetLibrary::loadAssetPackage(name + MODULE_EXTENSION, next, next);
    };
    // One after the other: the menu package is asked for when the audio package has arrived or
    // failed. `load` is captured by copy, as the callback may run after this method has returned.
    load("audioEmbed", [this, load] { load("menuEmbed", [this] { showMain(); }); });
}

void Preloader::showMain() {
    continueAction_.cancel();
    // Null when the game was handed over before drawMenus() could make the menu.
    if (menuManager_) {
        menuManager_->cleanUp();
        menuManager_->removeFromParent();
        // Not at once: one of its items or timers may be the caller.
        handles_ += post([this] { menuManager_.reset(); });
    }
    baseLayer_->addChild(main_);
}

bool Preloader::handedOver() const {
    // While the packages load, the main object exists but has no parent yet, so this is still
    // false.
    return main_ && main_->parent();
}

bool Preloader::gameBegun() const {
    return main_ && main_->begun();
}

} // namespace gamemodule
