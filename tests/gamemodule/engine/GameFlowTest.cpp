/*
 * Takes a small game of four levels through loading, continuing, pausing and ending. Each menu but
 * the root fires `shown` on loading, with its name and a variable, so `fired` tells which menu
 * came up, in which order, and how the game stood at that moment. Levels 0 and 1 share the package
 * quay, level 2 has barn, and level 3 asks for cove, which does not exist until a test adds it.
 * The save outlives a restart, which is how continuing is tested.
 */
#include "EngineTest.h"
#include "gamemodule/engine/core/Utility.h"
#include "runtime/storage/LocalStore.h"

#include <cmath>

namespace gamemodule {
namespace {

using namespace runtime;
using namespace testing;
using runtime::Value;

class GameFlow : public EngineTest {
public:
    GameFlow() {
        addPackage("quay", support::ModuleBuilder().picture("quay.png", 1, 1, 0));
        addPackage("barn", support::ModuleBuilder().picture("barn.png", 1, 1, 0));
        begin();
    }

    // Also called after a restart, to start the game anew. The packages from the constructor need
    // not be added again.
    void begin() {
        // Gives no path, but records requests for files. Those of the start-up are dropped further
        // down, before the test begins.
        container.offer("getFilePath");
        // Level 1 has its id written as 1.0 and is still found by `setScene,1`, so ids are matched
        // by their numbers.
        startGame({.document = R"(<menu id="root"/>
                                  <menu id="words" onLoadAction="shown,words,{currentLevel}">
                                    <item type="gameElement" id="none"/></menu>
                                  <menu id="shapes" onLoadAction="shown,shapes,{currentLevel}"/>
                                  <menu id="won" onLoadAction="shown,won,{savedLevel}"/>)",
                   .scenes = R"(<levelOrder><level id="0" name="quay"/><level id="1.0" name="quay"/>
                                  <level id="2" name="barn"/><level id="3" name="cove"/></levelOrder>)"});
        container.takeCalls();
        watch("shown");
    }

    static std::string status() {
        return Utility::replaceText("{score} {displayPageNumber} {timeLeft} {hintPower} {hintsLeft} {gameInProgress}");
    }
};

TEST_F(GameFlow, AScenesPackageIsFetchedOnceBeforeItsMenuShows) {
    // Without run, and so without settling, the test sees the game while the package is still on
    // its way.
    ActionManager::doAction("showSceneNum,0,words");
    EXPECT_EQ(var("loadingNextLevel"), "true");
    EXPECT_THAT(fired, IsEmpty());
    settle();
    // Level 1 uses the same package as level 0, so its menu shows at once, with no settle and no
    // second request for the file.
    ActionManager::doAction("setVar,currentMode,shapes;setScene,1");

    EXPECT_THAT(fired, ElementsAre("shown,words,0", "shown,shapes,1"));
    EXPECT_EQ(var("loadingNextLevel"), "false");
    EXPECT_THAT(container.takeCalls(), ElementsAre("getFilePath(fixture/quay.qmm)"));
}

TEST_F(GameFlow, OfSeveralWaitingRequestsOnlyTheLastIsShownWithItsPictures) {
    const Handle check = ActionManager::registerAction(
        "shown", [](const ActionArguments&) { EXPECT_TRUE(AssetLibrary::getBitmap("barn.png")); });
    // The later requests replace the earlier ones while these still wait, so the menu `words` does
    // not come up at all. The handler above proves that barn's picture is there by the time the
    // menu shows.
    run("showSceneNum,0,words;showSceneNum,2,words;showSceneNum,2,shapes");
    EXPECT_THAT(fired, ElementsAre("shown,shapes,2"));
}

TEST_F(GameFlow, AFailedPackageKeepsTheMenuAndIsTriedAgain) {
    run("showSceneNum,3,words");
    EXPECT_EQ(var("currentMenuName"), "root");
    EXPECT_EQ(var("loadingNextLevel"), "false");
    EXPECT_THAT(deviceLog, ElementsAre(HasSubstr("cove.qmm")));

    addPackage("cove", {});
    // The failure is not remembered: once the package exists, the same level loads. This action
    // takes the level's name instead of its id.
    run("showScene,cove,words");
    EXPECT_THAT(fired, ElementsAre("shown,words,3"));
}

TEST_F(GameFlow, AnUnknownLevelIsLoggedAndChangesNothing) {
    // Neither 9 nor `next` is the id of a level, and each leaves one line in the log.
    run("showSceneNum,9,words;setScene,next");
    EXPECT_THAT(fired, IsEmpty());
    EXPECT_EQ(var("currentLevel"), "0");
    EXPECT_THAT(deviceLog, SizeIs(2));
}

TEST_F(GameFlow, ContinuingRestoresTheSavedLevelHintsAndMode) {
    run("newGame;setVar,currentMode,shapes;setScene,2;setVar,hintsLeft,4");
    GameState::saveProgress();
    restart();
    begin();
    fired.clear();
    // Continuing has to undo the score and the hint power set here: they return to 0 and 1000.
    // Page 3 is level 2 plus 1, and the 4 hints come from the save.
    run("setVar,score,70;setVar,hintPower,5;tryToContinue");
    EXPECT_THAT(fired, ElementsAre("shown,shapes,2"));
    EXPECT_EQ(status(), "0 3 180 1000 4 true");
}

TEST_F(GameFlow, ContinuingWithoutASavedLevelStartsANewGame) {
    // Notes how the game stands when the sound plays, which is before the new state is set: false
    // the first time, and true the second time, left over from the first game.
    const Handle sound = ActionManager::registerAction(
        "playSound", [this](const ActionArguments&) { run("shown,sound,{gameInProgress}"); });
    run("continueGame");
    EXPECT_EQ(status(), "0 1 180 1000 6 true");
    // Level 4 is not among the ids 0 to 3, so this starts a new game as well. It begins with 6
    // hints, not with the saved 0, but keeps the mode `shapes`.
    run("setVar,currentMode,shapes;setVar,savedLevel,4;setVar,savedHints,0;continueGame");
    EXPECT_EQ(status(), "0 1 180 1000 6 true");
    EXPECT_THAT(fired, ElementsAre("shown,sound,false", "shown,words,0", "shown,sound,true", "shown,shapes,0"));
}

TEST_F(GameFlow, ContinuesWithWhatIsSoundInADamagedSave) {
    const auto slot = LocalStore::open("saveState" + var("gameName"));
    slot->set("savedLevel", 2);
    // Put into an action string as it stands, this mode would run a second action after its
    // semicolon. The menu `words` has to show instead.
    slot->set("currentMode", "root;shown,injected");
    // Text, a negative number, infinity and a map: for each of them the hints fall back to 6 and
    // the highest scene to 0, while the sound level 2 is kept.
    for (const Value& nonsense : {Value("many"), Value(-1), Value(HUGE_VAL), Value(Value::Map{})}) {
        SCOPED_TRACE(nonsense.toText());
        slot->set("savedHints", nonsense);
        slot->set("highestSceneReached", nonsense);
        GameState::loadPreviousGame();
        run("continueGame");
        EXPECT_THAT(std::exchange(fired, {}), ElementsAre("shown,words,2"));
        EXPECT_EQ(var("hintsLeft"), "6");
        EXPECT_EQ(var("highestSceneReached"), "0");
    }
}

TEST_F(GameFlow, ASavedModeThatNamesNoMenuRunsNothingOnAnyWayToALevel) {
    const auto slot = LocalStore::open("saveState" + var("gameName"));
    slot->set("savedLevel", 2);
    slot->set("currentMode", "won;injected");
    GameState::loadPreviousGame();
    watch("injected");
    // The mode reaches a level by continuing, by setScene, which takes the current mode, and as a
    // placeholder inside an action. `won` alone is a menu, but the whole text names none.
    for (const char* way : {"continueGame", "newGame;setScene,2", "showSceneNum,2,{currentMode}"}) {
        SCOPED_TRACE(way);
        run(way);
        EXPECT_THAT(std::exchange(fired, {}), ElementsAre("shown,words,2"));
    }
}

TEST_F(GameFlow, TheEndShowsTheWonMenuThenSavesThenStopsTheLevel) {
    // The value of savedLevel shows the order: it is still NaN when the won menu loads and is 2
    // when the level is told to stop, so the save lies between them.
    const Handle stop =
        ActionManager::registerAction("gameLevelEndGame", [this] { run("shown,stopped,{savedLevel}"); });
    GameState::set("onEndGameAction", "shown,hook,{gameInProgress}");
    run("newGame;setVar,currentLevel,2;endGame");
    EXPECT_THAT(fired, ElementsAre("shown,hook,false", "shown,won,NaN", "shown,stopped,2"));
}

TEST_F(GameFlow, PauseHooksRunOnlyDuringAGameAndOnlyTheButtonResumes) {
    watch("gameLevelPauseGame");
    watch("gameLevelResumeGame");
    GameState::set("onPauseAction", "shown,{gamePaused}");
    GameState::set("onResumeAction", "shown,{gamePaused}");
    // Outside a game, pausing and resuming reach the level but not the two hooks.
    run("pauseGame;resumeGameButton;newGame");
    EXPECT_THAT(std::exchange(fired, {}), ElementsAre("gameLevelPauseGame", "gameLevelResumeGame"));

    container.send("qmwGamePausing");
    // The container's message that it has resumed does not end the pause. The game stays paused
    // until the button's action runs.
    container.send("qmwGameResumed");
    EXPECT_THAT(std::exchange(fired, {}), ElementsAre("gameLevelPauseGame", "shown,true"));
    run("resumeGameButton");
    EXPECT_THAT(fired, ElementsAre("gameLevelResumeGame", "shown,false"));
}

TEST_F(GameFlow, FullScreenFollowsTheActionAndTheDisplay) {
    run("toggleFullScreen");
    EXPECT_TRUE(stage().fullScreen());
    EXPECT_EQ(GameState::get("fullScreenMode"), Value("true"));
    // The display leaves full screen without the action, and the variable has to follow. It holds
    // a text, not a boolean.
    stage().setFullScreen(false);
    EXPECT_EQ(GameState::get("fullScreenMode"), Value("false"));
}

} // namespace
} // namespace gamemodule
