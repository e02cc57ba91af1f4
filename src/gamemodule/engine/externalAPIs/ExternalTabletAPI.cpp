/*
 * Connects the engine with the container through QMGameAPI, in both directions. Commands enter at
 * doAction(), are looked up in COMMANDS and run with a Call that bundles the game's id and the
 * arguments. Events are bound in the constructor and end in actions, game variables or the private
 * handlers. This adapter starts the game only after both the container's ready event and the
 * loading of the game: the event starts a polling timer, and startWhenLoaded() stops it as soon as
 * it finds the game loaded.
 */
#include "gamemodule/engine/externalAPIs/ExternalTabletAPI.h"

#include "gamemodule/apis/GameDataAPI.h"
#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/core/ActionManager.h"
#include "gamemodule/engine/playerUnique/DataXML.h"
#include "gamemodule/game/Preloader.h"
#include "gamemodule/qmgameapi/ConfigAPI.h"
#include "gamemodule/qmgameapi/GamedataAPI.h"
#include "gamemodule/qmgameapi/QMGameAPI.h"
#include "gamemodule/qmgameapi/events/QMGameEvent.h"

#include <algorithm>
#include <cmath>

namespace gamemodule {

using namespace runtime;

namespace {

constexpr double POLL_INTERVAL = 100;
// Bounds the wait for the game to load; once these ticks are used up, the timer no longer tries to
// start it.
constexpr int MAX_POLLS = 10000;

/// A game of this width is centred on a stage that is 1024 wide.
constexpr double NARROW_GAME_WIDTH = 800;
// Half of the width left over: (1024 - 800) / 2.
constexpr double NARROW_GAME_X = 112;

// Used when the game variable "showAdRate" is not set.
constexpr double DEFAULT_AD_RATE = 3;
// Shown to the player in place of the name and address, and also the mark by which saveEmail()
// knows that it has already run.
constexpr char SUBSCRIBED[] = "Thank You!";

// Copied only where the container has a value, so the game's own setting survives otherwise.
constexpr const char* CONFIG_VARIABLES[] = {"showLeaderboardButtons", "showGlimmerdell", "showBraxholm",
                                            "showGiftizButtons"};
// Copied in any case, after CONFIG_VARIABLES. For "showLeaderboardButtons", which is in both
// lists, the value from here is the one that stays.
constexpr const char* BUTTON_SWITCHES[] = {"showLeaderboardButtons", "showMoreGamesButtons", "showQuitButtons"};
constexpr std::string_view GAME_STATES[] = {QMGameAPI::GAMESTATE_MAIN_MENU, QMGameAPI::GAMESTATE_LEVEL_SELECT,
                                            QMGameAPI::GAMESTATE_PLAYING, QMGameAPI::GAMESTATE_LEVEL_END,
                                            QMGameAPI::GAMESTATE_GAME_END};

// The statistic to log for a promo command at one placement. Both texts must match.
struct PromoStat {
    std::string_view command;
    std::string_view placement;
    int stat;
};

constexpr PromoStat PROMO_STATS[] = {
    {"showPebblesteadPromo", "mainMenuOffer", 20},      {"showPebblesteadPromo", "winOffer", 21},
    {"showPebblesteadPromo", "storyOffer", 22},         {"executePebblesteadPromo", "mainMenuOfferExecute", 23},
    {"executePebblesteadPromo", "winOfferExecute", 24}, {"executePebblesteadPromo", "storyOfferExecute", 25},
};

// Holds references only, to the adapter's id and to the arguments of the running doAction(). A
// handler must copy whatever it wants to keep after it returns.
struct Call {
    const std::string& gameId;
    const std::string& command;
    const std::string& argument;
    const std::vector<std::string>& further;
};

// Every state is logged, but only those listed in GAME_STATES reach the container.
void reportGameState(const Call& call) {
    QMGameAPI::log("report game state:" + call.argument);
    if (std::ranges::count(GAME_STATES, call.argument) > 0)
        QMGameAPI::reportGameState(call.argument);
}

// The second number is optional and comes from the first further argument; NaN stands for one that
// is missing.
void showHouseAd(const Call& call) {
    QMGameAPI::showAd(toNumber(call.argument), call.further.empty() ? std::nan("") : toNumber(call.further.front()));
}

// "showPebblesteadPromo" with "winOffer" logs statistic 21. A placement that is not in the table
// logs nothing, but the command is still passed on, without its placement.
void passOnPromo(const Call& call) {
    for (const auto& [command, placement, stat] : PROMO_STATS) {
        if (command == call.command && placement == call.argument)
            QMGameAPI::gamedata().logStat(stat);
    }
    QMGameAPI::customCommand(call.command);
}

// The score is cut to an integer here, whereas "autoSubmitScore" hands it over as it is and uses
// the default board.
void submitLeaderboardScore(const Call& call) {
    ExternalTabletAPI::submitScore(toInt(GameState::vars().score), call.argument);
    QMGameAPI::displayScoreboard(call.argument);
}

void checkLevelAds(const Call&) {
    const auto& vars = GameState::vars();
    const Value configuredRate = GameState::get("showAdRate");
    const double rate = configuredRate.isNothing() ? DEFAULT_AD_RATE : configuredRate.toNumber();
    // Indices count from 0, so at the default rate of 3 an ad is due after index 2, 5, 8 and so
    // on. A rate of 0 makes fmod() give NaN, which never equals 0, so no ad is due.
    const auto dueAfter = [rate](double index) { return std::fmod(index + 1, rate) == 0; };
    // Either count is enough: scene 0 and level 5 show an ad, because 6 is a multiple of 3. If
    // both are due, there is still only one ad.
    if (vars.showLevelAds == "true" && (dueAfter(vars.currentScene) || dueAfter(vars.currentLevel)))
        QMGameAPI::show3rdPartyAd();
}

void saveEmail(const Call& call) {
    const std::string email = GameState::get("userEmail").toOptionalText().value_or("");
    // Without this test a second "saveEmail" would subscribe the thank-you text as an address.
    if (email == SUBSCRIBED)
        return;
    GameDataAPI::subscribe(call.gameId, email, GameState::get("userName").toOptionalText().value_or(""),
                           QMGameAPI::platform().value_or(""));
    GameState::set("userName", SUBSCRIBED);
    GameState::set("userEmail", SUBSCRIBED);
    ActionManager::doAction("updateToVariable");
}

struct Command {
    std::string_view name;
    void (*run)(const Call&);
};

// Names must match exactly, including case. The handlers are plain functions without access to the
// adapter, so what they need of it has to come through Call or a static method such as
// submitScore().
constexpr Command COMMANDS[] = {
    {"reportGameState", reportGameState},
    {"quitGame", [](const Call&) { QMGameAPI::requestQuit(); }},
    {"moreGames", [](const Call&) { QMGameAPI::showMoreGames(); }},
    {"changeProfile", [](const Call&) { QMGameAPI::changeProfile(); }},
    {"customCommand", [](const Call& call) { QMGameAPI::customCommand(call.argument); }},
    {"trackStat", [](const Call& call) { QMGameAPI::gamedata().logStat(toInt(toNumber(call.argument))); }},
    {"saveEmail", saveEmail},

    {"naturalWin", [](const Call&) { QMGameAPI::grantAchievement("naturalWin"); }},
    {"awardAchievement", [](const Call& call) { QMGameAPI::grantAchievement(call.argument); }},
    {"autoSubmitScore", [](const Call&) { ExternalTabletAPI::submitScore(GameState::vars().score); }},
    {"submitLeaderboardScore", submitLeaderboardScore},
    {"showLeaderboard", [](const Call& call) { QMGameAPI::displayScoreboard(call.argument); }},

    {"checkLevelAds", checkLevelAds},
    {"show3rdPartyAd", [](const Call& call) { QMGameAPI::show3rdPartyAd(call.argument); }},
    {"showAd", showHouseAd},
    {"showNextAd", [](const Call&) { QMGameAPI::showNextAd(); }},
    {"removeAd", [](const Call&) { QMGameAPI::removeAd(); }},
    {"openAppPurchasePage", [](const Call& call) { QMGameAPI::openAppPurchasePage(call.argument); }},
    {"showPebblesteadPromo", passOnPromo},
    {"executePebblesteadPromo", passOnPromo},
    {"showRewardsScreen", [](const Call&) { QMGameAPI::showRewardScreen(); }},
    {"showShopScreen", [](const Call&) { QMGameAPI::showShopScreen(); }},
    {"showMoreVudeduVeduveGames", [](const Call&) { QMGameAPI::showMoreVudeduVeduveGames(); }},
};

/// A reward for having another of the maker's apps installed.
void checkCrossInstall(const XmlElement& reward) {
    // The attribute may list several packages, separated by commas; one installed package is
    // enough.
    const auto packages = split(reward.attribute("packageName"), ",");
    const bool installed = std::ranges::count_if(packages, QMGameAPI::isPackageInstalled) > 0;
    if (installed)
        QMGameAPI::gamedata().logStat(toInt(reward.number("trackingCode")));
    // Written in both cases, so a later check can also take the reward's variable back to "false".
    GameState::set(reward.attribute("varName"), installed ? "true" : "false");
}

void checkCrossInstalls() {
    for (const auto& section : DataXML::xml().children("unlock"))
        std::ranges::for_each(section.children("gameVar"), checkCrossInstall);
}

void copyContainerSwitches() {
    for (const char* name : CONFIG_VARIABLES) {
        if (const auto value = QMGameAPI::getConfigVariable(name))
            GameState::set(name, *value);
    }
    for (const char* name : BUTTON_SWITCHES)
        GameState::set(name, QMGameAPI::config()->get(name).toText());
}

void copyPlatform() {
    GameState::set("platform", QMGameAPI::platform());
}

void copyPlayerName() {
    GameState::vars().playerName = QMGameAPI::playerName();
}

void silence() {
    ActionManager::doAction("stopMusic;stopSounds");
}

// The player may have installed an app while the game was paused, so the rewards are checked
// again.
void onResumed() {
    ActionManager::doAction("resumeGame;resumeMusic");
    checkCrossInstalls();
}

// The key goes one step back: from the root menu out of the app, from anywhere else to the main
// menu. A survival game is left through its own action, while other screens have the scene and the
// running flag reset first.
void onBackKey() {
    auto& vars = GameState::vars();
    if (vars.currentMenuScreen == "root") {
        QMGameAPI::requestQuit();
    } else if (vars.currentMenuScreen == "survival") {
        ActionManager::doAction("quitSurvival;showMainMenu");
    } else {
        vars.currentScene = 0;
        vars.gameRunning = false;
        ActionManager::doAction("showMainMenu");
    }
}

} // namespace

// The preloader is kept by reference and must outlive the adapter. The timer is only set up here;
// onContainerReady() starts it.
ExternalTabletAPI::ExternalTabletAPI(Preloader& main)
    : gameID("com.quillmere." + DataXML::getConfig("gameName").attribute("name")), main_(main),
      gameCheckTimer_(POLL_INTERVAL, MAX_POLLS, [this] { startWhenLoaded(); }) {
    GameState::vars().allowResize = false;
    if (GameState::vars().nativeGameWidth == NARROW_GAME_WIDTH)
        main.setX(NARROW_GAME_X);

    // The adapter lives as long as the module, and so as long as these listeners.
    QMGameAPI::create(main.stage(), gameID);
    QMGameAPI::addEventListener(QMGameEvent::CONTAINER_READY, [this] { onContainerReady(); });
    QMGameAPI::addEventListener(QMGameEvent::GAME_PAUSING, [this] { onPausing(); });
    QMGameAPI::addEventListener(QMGameEvent::GAME_RESUMED, onResumed);
    QMGameAPI::addEventListener(QMGameEvent::GAME_QUITTING, silence);
    QMGameAPI::addEventListener(QMGameEvent::SETTING_PLATFORM, copyPlatform);
    QMGameAPI::addEventListener(QMGameEvent::USER_PRESSED_BACK_BUTTON, onBackKey);
    QMGameAPI::addEventListener(QMGameEvent::PROFILE_CHANGED, copyPlayerName);
    // Comes after the listeners, so that none of them misses an event that the container sends in
    // reply.
    QMGameAPI::gameReady();
    checkCrossInstalls();
}

void ExternalTabletAPI::doAction(const std::string& command, const std::string& argument,
                                 const std::vector<std::string>& further) {
    if (const auto known = std::ranges::find(COMMANDS, command, &Command::name); known != std::end(COMMANDS))
        known->run({gameID, command, argument, further});
}

// Gives the path itself back, not NO_PATH, when there is no downloaded copy. ExternalAPIManager
// takes that as an answer and does not go on to adapters added later.
std::string ExternalTabletAPI::resolveUpdatePath(const std::string& path) {
    return apiReady_ ? QMGameAPI::getFilePath(path).value_or(path) : path;
}

// Note the order: QMGameAPI takes the board before the score.
void ExternalTabletAPI::submitScore(double score, const std::string& board) {
    QMGameAPI::submitScore(board, score, "");
}

void ExternalTabletAPI::onContainerReady() {
    apiReady_ = true;
    copyPlayerName();
    copyPlatform();
    GameState::vars().cheatsOn = "false";
    if (GameState::vars().showStartAd == "true")
        QMGameAPI::show3rdPartyAd();

    // The timer must be started before the first direct try. If the game is already loaded, that
    // try stops the timer; the other way round it would keep ticking and call startup() again.
    gameCheckTimer_.start();
    startWhenLoaded();
    checkCrossInstalls();
    copyContainerSwitches();
}

void ExternalTabletAPI::startWhenLoaded() {
    if (!main_.gameLoaded)
        return;
    // Stopped before startup(), so that no later tick starts the game a second time.
    gameCheckTimer_.stop();
    main_.startup();
}

void ExternalTabletAPI::onPausing() {
    // Until the game begins, the config's values lie over the saved ones, and must not be saved in their place.
    if (!main_.gameBegun())
        GameState::loadPreviousGame();
    // Saves before the game is paused and silenced, so the state is written as it was when the
    // event came.
    GameState::saveOnInterruption();
    ActionManager::doAction("pauseGame");
    silence();
}

} // namespace gamemodule
