/*
 * Moves the player through the levels by changing the shared game variables and sending action
 * strings to the ActionManager. advance() leads either to the next scene or, past the last one, to
 * winGame(). Winning and losing both pass through closeGame(), which saves the progress before a
 * menu is shown.
 */
#include "gamemodule/engine/hiddenObject/LevelProgress.h"

#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/core/ActionManager.h"
#include "gamemodule/engine/playerUnique/DataXML.h"
#include "gamemodule/engine/playerUnique/GameData.h"
#include "runtime/core/ClassDomain.h"
#include "runtime/core/Text.h"

#include <algorithm>

namespace gamemodule {

using namespace runtime;

namespace {

/// The game screen in which the game was won, and the lock that this opens.
constexpr std::pair<std::string_view, std::string_view> UNLOCKS[] = {{"interface_story", "pictureModeLocked"},
                                                                     {"interface_picture", "silhouetteModeLocked"},
                                                                     {"interface_shape", "wordModeLocked"}};

void tellStory(const Value& text) {
    GameState::set("showStoryText", "true");
    GameState::set("storyText", text);
}

void closeGame() {
    GameState::vars().gameInProgress = "false";
    GameState::saveProgress();
}

} // namespace

void LevelProgress::enter(const std::string& sceneName) {
    auto& vars = GameState::vars();
    vars.highestSceneReached = std::max(vars.highestSceneReached, vars.currentLevel);
    // Levels count from 0 and pages from 1, so level 4 is page 5.
    vars.displayPageNumber = vars.currentLevel + 1;

    const XmlElement extras = DataXML::xml().child("customLevelInformation").findChild("level", "name", sceneName);
    // The attribute holds the name of a game variable, whose value is the text.
    if (const auto variable = extras.findAttribute("sceneText"))
        tellStory(GameState::get(*variable));
    if (const auto music = extras.findAttribute("musicAudio")) {
        vars.currentMusic = music;
        ActionManager::doAction("resumeMusic");
    }
    // Comes after the `sceneText` attribute, so a variable such as "scene4text" replaces the text
    // set from there.
    if (const Value text = GameState::get("scene" + toText(vars.currentLevel) + "text"); !text.isNothing())
        tellStory(text);
}

// Uses `currentLevel` for the achievement's name, such as "level4completed", so it must run before
// advance() raises the number.
void LevelProgress::reportCompleted() {
    const std::string achievement = "level" + toText(GameState::vars().currentLevel) + "completed";
    ActionManager::doAction("externalAPICall,checkLevelAds");
    ActionManager::doAction("externalAPICall,awardAchievement," + achievement);
}

void LevelProgress::advance() {
    auto& vars = GameState::vars();
    // The action runs with the level counters still unchanged, and nothing below follows it.
    if (const auto action = GameData::findLevel(vars.currentLevel).findAttribute("onCompleteAction"))
        return ActionManager::doAction(*action);

    ++vars.currentLevel;
    // The maximum keeps the record when an earlier level is played again.
    vars.highestLevel = std::max(vars.highestLevel, vars.currentLevel);
    vars.displayPageNumber = vars.currentLevel + 1;
    // The number is already raised here: with 10 scenes, completing level 9 gives 10 and wins.
    if (vars.currentLevel >= vars.totalScenes)
        winGame();
    else
        ActionManager::doAction("showSceneNum,{currentLevel},{currentMenuName}");
}

void LevelProgress::loseGame() {
    closeGame();
    ActionManager::doAction("showMenu,lose");
}

void LevelProgress::winGame() {
    // Opens the lock before closeGame() saves, so that the save can include it. A mode that is not
    // in the table opens nothing.
    for (const auto& [mode, lock] : UNLOCKS) {
        if (GameState::vars().currentMode == mode)
            GameState::set(lock, "false");
    }
    closeGame();
    // The bridge raises an error while the container is not ready; the player still gets the won menu.
    ClassDomain::current().runGuarded([] { ActionManager::doAction("externalAPICall,naturalWin"); });
    ActionManager::doAction("showMenu,won");
}

} // namespace gamemodule
