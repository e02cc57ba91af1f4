/*
 * Checks the menus of the shipped game with the round's helpers, but starts the real game instead
 * of a made-up one. One test measures every selectable name in the real lists, one reads pixels on
 * the level selection, and one taps through the bonus message.
 */
#include "gamemodule/engine/playerUnique/GameData.h"
#include "hiddenObject/RoundTest.h"

namespace gamemodule {
namespace {

using namespace runtime;
using namespace testing;

class ShippedMenus : public RoundTest {
public:
    ShippedMenus() { startShippedGame(); }

    /// The words of the shipped items that the screen's list would break over two lines.
    std::vector<std::string> brokenIn(const std::string& screen, bool wordByWord) {
        // Opens the screen so that list() returns its own list, whose width and font decide where
        // lines break.
        run("newGame;showSceneNum,0," + screen);
        std::vector<std::string> broken;
        for (const auto& scene : GameData::xml().children("scene")) {
            for (const auto& item : scene.children("item")) {
                if (!isSelectable(itemType(item)))
                    continue;
                const std::string name = item.attribute("name");
                for (const auto& text : wordByWord ? split(name, " ") : std::vector{name}) {
                    if (linesOf(text) != 1)
                        broken.push_back(text);
                }
            }
        }
        return broken;
    }

private:
    int linesOf(const std::string& text) {
        XmlElement item = XmlElement::create("item");
        item.setAttribute("name", text);
        // The list is emptied and drawn anew with this one text, so the lookup cannot find an
        // earlier one.
        list().clearItems();
        list().addItem(item);
        list().renderDisplay();
        return dynamic_cast<const TextField&>(*findText(text)).lineCount();
    }
};

TEST_F(ShippedMenus, EveryNameFitsTheWordListAndNoWordBreaksInTheMixedOne) {
    EXPECT_THAT(brokenIn("interface_story", false), IsEmpty());
    EXPECT_THAT(brokenIn("interface_mixed", true), IsEmpty());
}

TEST_F(ShippedMenus, PadlocksCoverExactlyTheLevelsNotYetReached) {
    constexpr Rgb LOCKED_TILE = 0xE9D3A0;
    for (const int reached : {0, 7, 32}) {
        vars().highestSceneReached = reached;
        run("showMenu,sceneSelect");
        frames();
        for (const int id : {0, 1, 7, 8, 32})
            EXPECT_EQ(pixel(130 + id % 5 * 104, 174 + id / 5 * 104) == LOCKED_TILE, id > reached) << id;
    }
}

TEST_F(ShippedMenus, TheBonusMessageCostsNeitherTimeNorHints) {
    run("newGame;showSceneNum,0,interface_story");
    // Nine finds complete the first round and bring up the bonus message. A hint, a pause with a
    // resume, and two seconds must then leave the clock and the hints as they were.
    find(9);
    frames();
    tap(*findText("Hint ×6"));
    run("pauseGame");
    frames();
    tap(*findText("Resume"));
    advance(2000);
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"3:00", "Hint ×6", "Start"}));

    tap(*findText("Start"));
    frames();
    // After Start the same button costs a hint again, which shows that it was only held back
    // during the message.
    tap(*findText("Hint ×6"));
    EXPECT_EQ(vars().hintsLeft, 5);
}

} // namespace
} // namespace gamemodule
