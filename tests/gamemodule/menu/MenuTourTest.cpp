/*
 * Plays a small game from start to finish and again after a restart, to see that item types work
 * together outside the bare fixture. One document holds three menus that lead from root to levels
 * to level, and on each of them every item must take up room. The second start has to bring back
 * the progress of the first, so the two runs share what the game saved.
 */
#include "EngineTest.h"
#include "gamemodule/engine/menu/MenuItem.h"
#include "gamemodule/engine/menu/MenuItemBase.h"
#include "gamemodule/engine/menu/MenuScreen.h"
#include "gamemodule/engine/menu/MenuScreenManager.h"
#include "runtime/display/Bitmap.h"

namespace gamemodule {
namespace {

using namespace runtime;

// Each item has a size of its own or content that gives it one, since the tour fails on any holder
// with empty bounds. The variables and the thumbArea are there for the picture items of the second
// menu.
const GameSetup TOUR{
    .document = R"(
    <gameVars>
      <gameVar varName="totalScenes" varValue="2"/><gameVar varName="currentMode" varValue="level"/>
      <gameVar varName="sharedPictureCropStyle" varValue="4"/>
    </gameVars>
    <imageSet><thumbArea width="8" height="8"/></imageSet>
    <menu id="root">
      <item type="button" name="play" medium="rect" width="50" height="50"
            action="playSound,click;setVar,highestSceneReached,1;showMenu,levels"/>
      <item type="stateButton" medium="text" y="60" width="99" height="30" varName="soundsOn" trueStateText="On"/>
      <item type="stateButton2" medium="text" y="100" width="99" height="30" varName="highestSceneReached" text="New">
        <state varValue="1" text="Again"/>
      </item>
      <item type="indicator" medium="text" y="140" width="99" height="30" text="{savedLevel}"/>
      <item type="textInput" medium="text" y="180" width="99" height="30" text="Ann" editVar="userName"/>
      <item type="bar" y="220" width="99" height="10" varName="hintPower" maxValue="1000"/>
      <item type="cpmstar" y="300"/><item type="cpmstar2" x="300" y="300"/>
    </menu>
    <menu id="levels">
      <item type="static" medium="bitmap" id="view"/><item type="sceneViewer"/><item type="gallerySelector"/>
      <item type="sharedPicture" source="view" width="40" height="40"/><item type="sceneSelector" y="300"/>
      <item type="hoSceneSelector"/><item type="particleEffect" effectName="snow"/>
    </menu>
    <menu id="level"><item type="gameElement" id="board"/><timer time="100" action="endGame"/></menu>)",
    .scenes = R"(<levelOrder><level id="0" name="quay"/><level id="1" name="quay"/></levelOrder>)",
};

class MenuTour : public EngineTest {
public:
    // Called again after restart(), so it repeats the whole setup. The registrations at the end
    // must be made before the tour opens "levels" and "level", whose items show them.
    void start() {
        addPackage("audioEmbed", support::ModuleBuilder().sound("click", 50));
        addPackage("menuEmbed", support::ModuleBuilder()
                                    .picture("view", 16, 16, 0xFFFF0000)
                                    .picture("images/thumbs/1.jpg", 16, 16, 0xFF00FF00));
        addPackage("quay", {});
        startGame(TOUR);
        AssetLibrary::registerDataArray("images", {std::make_shared<Bitmap>(AssetLibrary::getBitmap("view"))});
        const auto board = std::make_shared<GameElement>();
        // Without something drawn the board would have empty bounds and fail the check on the last
        // menu.
        board->graphics().fillRect({0, 0, 10, 10}, SolidFill{});
        AssetLibrary::registerGameElement("board", board);
    }

    // The frame lets items take up their variables first. A wrong menu ends this helper at once,
    // but not the test that called it.
    void expectEveryItemShows(const std::string& menu) {
        frames();
        ASSERT_EQ(var("currentMenuName"), menu);
        for (const auto& holder : MenuScreenManager::REFERENCE()->currentMenu()->menuList())
            EXPECT_FALSE(holder->bounds().empty()) << holder->myData.attribute("type");
    }
};

// savedLevel reads "NaN" in a fresh game and "1" after the restart. "New" becomes "Again" because
// highestSceneReached, set to 1 by the play button, was kept and matches the state's value.
TEST_F(MenuTour, AGameOfEveryItemTypeIsPlayedSavedAndRestored) {
    start();
    expectEveryItemShows("root");
    EXPECT_THAT(visibleTexts(), testing::ElementsAre("On", "New", "NaN", "Ann"));
    tap(*findNamed("play"));
    EXPECT_EQ(sounds->started.size(), 1u);
    expectEveryItemShows("levels");
    // Reaches one of the pictures on the levels menu, which opens the level; its timer then ends
    // the game after 100.
    tap({200, 60});
    expectEveryItemShows("level");
    advance(100);

    restart();
    start();
    EXPECT_THAT(visibleTexts(), testing::ElementsAre("On", "Again", "1", "Ann"));
}

} // namespace
} // namespace gamemodule
