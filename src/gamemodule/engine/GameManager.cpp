/*
 * Binds the game's action texts to the flow from menu to level. After begin has set up the menus
 * and the actions, control arrives through ActionManager, whose handlers change the shared
 * GameState variables and ask for menus. To show a level, its number leads to a scene name, the
 * scene's package is loaded unless scenesLoaded_ already lists it, and levelDataLoaded opens the
 * menu kept in menuLevelToShow_. When loads overlap, only the scene asked for last opens its menu.
 * Switches in GameState are the texts "true" and "false".
 */
#include "gamemodule/engine/GameManager.h"

#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/assets/AssetLibrary.h"
#include "gamemodule/engine/core/ActionManager.h"
#include "gamemodule/engine/core/SoundManager.h"
#include "gamemodule/engine/menu/MenuScreenManager.h"
#include "gamemodule/engine/playerUnique/DataXML.h"
#include "gamemodule/engine/playerUnique/GameData.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/Module.h"
#include "runtime/system/Log.h"

#include <cmath>

namespace gamemodule {

using namespace runtime;

namespace {

constexpr double LEVEL_SECONDS = 180;
constexpr double FULL_HINT_POWER = 1000;
constexpr double NEW_GAME_HINTS = 6;
constexpr double ITEMS_TO_MEMORIZE = 3;

/// Gives whether the switch is now on.
bool flip(GameVariables::Text& setting) {
    // Whatever is not "true" counts as off, so an unset or odd value flips to on.
    const bool on = setting != "true";
    setting = on ? "true" : "false";
    return on;
}

// Does nothing when the variable holds no action.
void runActionIn(std::string_view variable) {
    if (const auto action = GameState::get(variable).toOptionalText())
        ActionManager::doAction(*action);
}

// Levels count from 0 and pages from 1: level 4 is shown as page 5. Leaves gameInProgress to the
// caller.
void resetPlay(double level, double hints) {
    auto& vars = GameState::vars();
    vars.score = 0;
    vars.currentLevel = level;
    vars.displayPageNumber = level + 1;
    vars.timeLeft = LEVEL_SECONDS;
    vars.hintPower = FULL_HINT_POWER;
    vars.hintAvailable = "true";
    vars.hintsLeft = hints;
}

void newGame() {
    resetPlay(0, NEW_GAME_HINTS);
    GameState::vars().itemsToMemorizePerLevel = ITEMS_TO_MEMORIZE;
    ActionManager::doAction("playSound,sounds/startGame.mp3");
    GameState::vars().gameInProgress = "true";
}

/// The menu in which to play a level: the one named or, when the name names none, the first that hosts play. A saved
/// mode comes from outside, and may hold anything, ";" among it.
std::string menuToPlayIn(const std::optional<std::string>& name) {
    if (name && DataXML::xml().findChild("menu", "id", *name))
        return *name;
    for (const auto& menu : DataXML::xml().children("menu")) {
        if (menu.findChild("item", "type", "gameElement"))
            return menu.attribute("id");
    }
    // No menu hosts play, so fall back on the one that begin shows.
    return "root";
}

void pauseGame() {
    ActionManager::doAction("pauseSingleSound");
    // Set before the action below, so that its handlers already find the game paused.
    GameState::vars().gamePaused = "true";
    ActionManager::doAction("gameLevelPauseGame");
    if (GameState::vars().gameInProgress == "true")
        runActionIn("onPauseAction");
}

void resumeGame() {
    ActionManager::doAction("resumeSingleSound");
    GameState::vars().gamePaused = "false";
    ActionManager::doAction("gameLevelResumeGame");
    if (GameState::vars().gameInProgress == "true")
        runActionIn("onResumeAction");
}

} // namespace

// The menus must exist before a handler can use them, and the actions must be registered before
// the root menu can call on them. Saved progress is loaded before that menu is rendered.
void GameManager::begin() {
    menus_ = addChild(std::make_shared<MenuScreenManager>());
    registerActions();
    sound_.playMusic();
    GameState::loadPreviousGame();
    menus_->renderMenu("root");
}

void GameManager::registerActions() {
    using Text = const std::string&;
    const std::pair<const char*, ActionHandler> actions[] = {
        {"showMenu", [this](Text name) { menus_->renderMenu(name); }},
        {"toggleMusic", [this] { toggleMusic(); }},
        {"toggleSounds", [this] { toggleSounds(); }},
        {"toggleFullScreen", [this] { toggleFullScreen(); }},
        {"newGame", newGame},
        {"stopMusic", [this] { sound_.stopMusic(); }},
        {"stopSounds", [this] { sound_.stopSounds(); }},
        {"resumeMusic", [this] { resumeMusic(); }},
        {"endGame", [this] { endGame(); }},
        {"continueGame", [this] { continueGame(); }},
        {"toggleCasualMode", [] { flip(GameState::vars().casualMode); }},
        {"tryToContinue", [this] { continueGame(); }},
        {"showScene", [this](Text scene, Text menu) { showScene(scene, menu); }},
        {"showSceneNum", [this](Text level, Text menu) { showSceneNum(toNumber(level), menu); }},
        {"pauseGame", pauseGame},
        {"resumeGameButton", resumeGame},
        {"setScene", [this](Text level) { setScene(toNumber(level)); }},
    };
    // The handlers capture this, so they may run only while this object lives.
    for (const auto& [name, handler] : actions)
        actions_ += ActionManager::registerAction(name, handler);
}

void GameManager::showSceneNum(double levelId, const std::string& menuName) {
    // An unknown level is logged and changes nothing: currentLevel and the awaited scene stay as
    // they were.
    const XmlElement level = GameData::findLevel(levelId);
    if (!level)
        return deviceLog("GameManager", "there is no level " + toText(levelId));
    GameState::vars().currentLevel = levelId;
    showScene(level.attribute("name"), menuName);
}

void GameManager::setScene(double levelId) {
    showSceneNum(levelId, GameState::get("currentMode").toText());
}

void GameManager::showScene(const std::string& sceneName, const std::string& menuName) {
    // These three are set before the load starts, because its callbacks read them.
    menuLevelToShow_ = menuToPlayIn(menuName);
    awaitedScene_ = sceneName;
    GameState::vars().loadingNextLevel = "true";

    // A new scene starts a load. One still loading needs only the new awaitedScene_, and its load
    // will show the menu. One already loaded is shown at once.
    const auto [package, isNew] = scenesLoaded_.try_emplace(sceneName, Package::Loading);
    if (isNew) {
        // The callbacks copy the name, since the reference may be gone when the load ends.
        AssetLibrary::loadAssetPackage(
            sceneName + MODULE_EXTENSION, [this, sceneName] { onPackageLoaded(sceneName); },
            [this, sceneName] { onPackageFailed(sceneName); });
    } else if (package->second == Package::Loaded) {
        levelDataLoaded();
    }
}

void GameManager::onPackageLoaded(const std::string& sceneName) {
    scenesLoaded_[sceneName] = Package::Loaded;
    // If A is asked for and then B, the arrival of A only marks it loaded; the arrival of B opens
    // the menu.
    if (awaitedScene_ == sceneName)
        levelDataLoaded();
}

void GameManager::onPackageFailed(const std::string& sceneName) {
    // Without an entry, the next request loads the scene afresh. Left as Loading, it would wait
    // for a load that has already ended.
    scenesLoaded_.erase(sceneName);
    if (awaitedScene_ == sceneName)
        GameState::vars().loadingNextLevel = "false";
}

void GameManager::levelDataLoaded() {
    awaitedScene_.reset();
    GameState::vars().loadingNextLevel = "false";
    // The name becomes part of an action text, which is why menuToPlayIn lets through only names
    // that the game's own XML holds.
    ActionManager::doAction("showMenu," + menuLevelToShow_);
}

void GameManager::continueGame() {
    // A reference to the live state, so the last line reads the currentLevel that resetPlay has
    // just set. With saved level 4 and no saved hints, play restarts at level 4 with 6 hints and
    // the full time.
    const auto& vars = GameState::vars();
    if (GameData::findLevel(vars.savedLevel)) {
        resetPlay(vars.savedLevel, std::isnan(vars.savedHints) ? NEW_GAME_HINTS : vars.savedHints);
        GameState::vars().gameInProgress = "true";
    } else {
        newGame();
    }
    ActionManager::doAction("showSceneNum," + toText(vars.currentLevel) + "," + menuToPlayIn(vars.currentMode));
}

void GameManager::endGame() {
    // Off first, so that a pause or resume from here on no longer runs the game's own
    // onPauseAction or onResumeAction.
    GameState::vars().gameInProgress = "false";
    runActionIn("onEndGameAction");
    sound_.stopLoop();
    ActionManager::doAction("showMenu,won");
    GameState::saveProgress();
    ActionManager::doAction("gameLevelEndGame");
}

void GameManager::toggleMusic() {
    if (flip(GameState::vars().musicOn))
        sound_.playMusic();
    else
        sound_.stopMusic();
}

void GameManager::toggleSounds() {
    // Switching on starts nothing by itself; switching off also silences what is playing.
    if (!flip(GameState::vars().soundsOn))
        sound_.stopSounds();
}

void GameManager::toggleFullScreen() {
    const bool fullScreen = flip(GameState::vars().fullScreenMode);
    // Without a stage only the setting changes.
    if (Stage* const display = stage())
        display->setFullScreen(fullScreen);
}

void GameManager::resumeMusic() {
    // Respects the player's setting and, unlike toggleMusic, leaves it as it is.
    if (GameState::vars().musicOn == "true")
        sound_.playMusic();
}

} // namespace gamemodule
