/*
 * Checks what the player sees during a round: popup texts, flashing hints, found items, ghosts and
 * the list of things to find. Tests set up a stage or play a round, move the clock and compare
 * positions, opacity, texts or single pixels. Chance is controlled by the numbers in
 * random->queued, which are used up in order, so a change in when the code draws a number shifts
 * the ones after it.
 */
#include "gamemodule/engine/SceneTextEffect.h"
#include "hiddenObject/RoundTest.h"

namespace gamemodule {
namespace {

using namespace runtime;
using namespace testing;

class Popup : public EngineTest {
public:
    Popup() { prepare(); }

    std::shared_ptr<SceneTextEffect> show(const std::string& text, int effects, double size = 20) {
        const auto popup = stage().addChild(std::make_shared<SceneTextEffect>(
            text, effects, 100, 200, std::vector<Filter>(), TextFormat{.size = size}));
        // The listener is added before run, so a completion raised during run would be counted
        // too.
        popup->addEventListener(SceneTextEffect::COMPLETED_EVENT, [this] { ++completions; }).detach();
        popup->run();
        return popup;
    }

    int completions = 0;
};

TEST_F(Popup, FadesFloatsAndLeavesWhenItsLastEffectEnds) {
    const auto popup = show("+50", SceneTextEffect::FADE + SceneTextEffect::FLOAT + SceneTextEffect::ZOOMIN +
                                       SceneTextEffect::ZOOMOUT + SceneTextEffect::SLIDERIGHT);
    advance(1000);
    EXPECT_NEAR(popup->alpha(), 1, 1e-6);
    // At 2500 in total the fade is over but other effects still run, so the popup may neither
    // complete nor leave yet. By 3000 it has slid from x 100 to 200 and floated from y 200 to 180.
    advance(1500);
    EXPECT_EQ(popup->alpha(), 0);
    EXPECT_EQ(completions, 0);
    advance(500);
    EXPECT_EQ((Point{popup->x(), popup->y()}), (Point{200, 180}));
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_EQ(completions, 1);
}

TEST_F(Popup, SimpleOverlaysOnlyFadeAndOneWithoutEffectsStaysUntilDisposed) {
    run("setVar,simpleTextOverlays,true");
    const auto fading = show("a", SceneTextEffect::FADE + SceneTextEffect::FLOAT);
    // Simple overlays drop the float. This popup then has no effect left that could end it, so it
    // stays until disposed, and disposing it does not count as a completion.
    const auto still = show("b", SceneTextEffect::FLOAT);
    const auto empty = show("", SceneTextEffect::FADE);
    advance(2500);
    EXPECT_EQ(fading->y(), 200);
    EXPECT_THAT(stage().children(), ElementsAre(still, empty));
    still->dispose();
    EXPECT_THAT(stage().children(), ElementsAre(empty));
    EXPECT_EQ(completions, 1);
}

TEST_F(Popup, ATextKeepsItsFirstRenderingAndIsCutAtTheFieldsEdge) {
    const double first = show("Good Job!", 0, 20)->width();
    // The rendering is remembered by the text alone: the same words at size 40 keep the width they
    // had at 20, while a text differing in one character is drawn at its own size.
    EXPECT_EQ(show("Good Job!", 0, 40)->width(), first);
    EXPECT_GT(show("Good Job?", 0, 40)->width(), first * 1.5);
    EXPECT_LE(show(std::string(2000, 'W'), 0)->width(), 705);
}

using SceneItem = RoundTest;

TEST_F(SceneItem, AHintFlashesUntilTheFindTurnsThePictureWhiteAndTakesItAway) {
    play({.items = RoundSetup::normalItems(3)});
    run("showHint");
    // Counted from the hint, the picture is white at 900, nearly black at 2950 and bright again at
    // 3050.
    advance(900);
    EXPECT_EQ(pixel(60, 60), 0xFFFFFF);
    advance(2050);
    EXPECT_LT(pixel(60, 60), 0x101010);
    advance(100);
    EXPECT_GT(pixel(60, 60), 0xC0C0C0);

    find();
    run("showHint");
    advance(800);
    // The second item is found 800 after its hint. It must turn fully white and disappear like the
    // first, although its flashing never started.
    find();
    advance(700);
    EXPECT_EQ(item(0).visible(), false);
    EXPECT_EQ(item(1).tint(), (Tint{0xFFFFFF, 1})) << "found before its flashing had begun";
    advance(3000);
    EXPECT_EQ(pixel(170, 60), 0x0000FF);
}

TEST_F(SceneItem, InColourModeFindsAndThenTheLevelsEndBringTheColoursBack) {
    play({.vars = {"colorMode=true"}, .items = RoundSetup::normalItems(2)});
    // Equal channels make a multiple of 0x010101, such as 0x808080 = 0x80 * 0x010101. Pure red
    // leaves a remainder.
    const auto isGrey = [&](int x, int y) { return pixel(x, y) % 0x010101 == 0; };
    EXPECT_TRUE(isGrey(60, 60));
    find();
    advance(3100);
    EXPECT_EQ(pixel(60, 60), 0xFF0000);
    // The find colours only the item's own place; the background waits for the end of the level.
    EXPECT_TRUE(isGrey(10, 10));
    run("nextLevel");
    advance(1100);
    EXPECT_EQ(pixel(10, 10), 0x0000FF);
}

TEST_F(SceneItem, AGhostComesAndGoesByChanceOneFadeAtATime) {
    play({.items = {"type='ghost'", "type='always'"}});
    const HiddenObjectItem& ghost = item(0);
    // The numbers lie on either side of two limits: 0.01 is too high and 0.009 lets the ghost
    // appear, then 0.02 is too high and 0.019 lets it go.
    random->queued = {0.01, 0.009, 0.02, 0.019};
    advance(190);
    EXPECT_EQ(ghost.alpha(), 0);
    advanceUntil([&] { return ghost.animationState() == HiddenObjectItem::AnimationState::Normal; }, 3200);
    EXPECT_DOUBLE_EQ(ghost.alpha(), 0.9);
    // Two numbers remain, so none was drawn while the ghost faded in.
    EXPECT_THAT(random->queued, SizeIs(2));
    advanceUntil([&] { return ghost.animationState() == HiddenObjectItem::AnimationState::Invisible; }, 3400);
    EXPECT_DOUBLE_EQ(ghost.alpha(), 0.1);
}

class FindList : public RoundTest {
public:
    /// Lists the pictures in the order given.
    void show(const std::string& attributes, std::vector<std::string> items, std::vector<std::string> vars = {}) {
        // The list runs opposite to the order of the round's items. With two entries, entry(0)
        // belongs to item(1), so tests tap the mirrored index.
        std::ranges::reverse(items);
        for (auto& entry : items)
            entry += " type='always'";
        play({.list = attributes, .vars = std::move(vars), .items = std::move(items)});
    }

    static HiddenObjectDisplayItem& entry(std::size_t index) { return *list().itemList().at(index); }
    /// The red line through a found word.
    static Rect strike(std::size_t index) { return entry(index).children().back()->bounds(); }
};

TEST_F(FindList, TheGridCentresFewColumnsAndLeavesOutWhatDoesNotFit) {
    show("layoutStyle='grid' hCount='4' vCount='2'", std::vector<std::string>(7, "name='Cup'"));
    // The positions fit a width of 300 and columns of at most 100, centred as a block. Four
    // columns are 75 wide; two take 200, start at 50 and put the second at 150; a single one
    // starts at 100. What exceeds columns times rows is left out, so 3 by 2 shows 6 of 7.
    const std::tuple<GridOptions, Point, std::size_t> cases[] = {
        {{}, {75, 0}, 7}, {{3, 2}, {100, 0}, 6}, {{2, 1}, {150, 0}, 2}, {{1, 3}, {100, 50}, 3}};
    for (const auto& [options, second, shown] : cases) {
        list().renderDisplay(options);
        EXPECT_EQ((Point{entry(1).x(), entry(1).y()}), second);
        EXPECT_THAT(visibleTexts(), SizeIs(shown));
    }
    list().renderDisplay({0, 0});
    EXPECT_THAT(visibleTexts(), IsEmpty());
}

TEST_F(FindList, TheColumnPutsTheWidestWordFirst) {
    show("", {"name='Cup'", "name='Candlestick'", "name='Anchor'"});
    // The entries keep their index and only their height changes: Candlestick at 0, Anchor at 50,
    // Cup at 100.
    EXPECT_THAT((std::vector{entry(0).y(), entry(1).y(), entry(2).y()}), ElementsAre(100, 0, 50));
}

TEST_F(FindList, AFoundWordGetsItsFirstLetterBackAndIsStruckWhereItStands) {
    show("layoutStyle='grid' align='{side}' fontSize='{size}' margin='10'", {"name='Éclair'", "name='Cup'"},
         {"challengeMode=true", "side=left", "size=20"});
    EXPECT_THAT(visibleTexts(), ElementsAre("_clair", "_up"));
    tap(item(1));
    EXPECT_THAT(visibleTexts(), ElementsAre("Éclair", "_up"));
    EXPECT_TRUE(strike(1).empty());

    const double word = std::dynamic_pointer_cast<TextField>(findText("Éclair"))->textWidth();
    EXPECT_GT(word, 45);
    // The line follows the word, not the cell. For a word 50 wide its middle would be at 32, 50
    // and 67.
    const std::tuple<std::string, double, double> cases[] = {
        {"left", 7 + word / 2, 2}, {"center", 50, 2}, {"right", 92 - word / 2, 1}};
    for (const auto& [side, middle, thickness] : cases) {
        // The placeholder in align is read again at each rendering, so changing the variable moves
        // the word.
        run("setVar,side," + side);
        list().renderDisplay();
        EXPECT_NEAR(strike(0).centre().x, middle, 0.01) << side;
        EXPECT_NEAR(strike(0).centre().y, 24, 0.01);
        EXPECT_NEAR(strike(0).height, thickness, 0.01);
    }
}

TEST_F(FindList, APictureIsFittedOnItsBackingAndDimsUnderTheCheckMark) {
    show("layoutStyle='grid' itemStyle='picture' margin='10'",
         {"", "multiLocation='true' name='a' original='yellow'",
          "multiLocation='true' name='b' original='wall' customDisplay='true' displayBitmap='yellow'",
          "name='Lost' source='missing'"},
         {"scrambleMode=true", "showAlternateDisplayItems=true"});
    // The samples cross the white backing, the edge of the red picture and the two yellow ones.
    // The third entry is yellow through displayBitmap although its original is the wall. Lost has
    // no picture and falls back to its name.
    EXPECT_THAT((std::vector{pixel(4, 875), pixel(29, 875), pixel(31, 875), pixel(150, 875), pixel(250, 875)}),
                ElementsAre(0xFFFFFF, AllOf(Gt(0xE00000), Lt(0xF00000)), 0xFF0000, 0xFFFF00, 0xFFFF00));
    EXPECT_THAT(visibleTexts(), ElementsAre("Lost"));

    tap(item(3));
    EXPECT_EQ(pixel(50, 875), 0x00FF00);
    // The low byte is the blue channel, which the plain red picture lacks, so a value in this
    // range shows that it has been dimmed.
    EXPECT_THAT(pixel(50, 860) & 0xFF, AllOf(Gt(0xB0), Lt(0xC0)));
}

TEST_F(FindList, ARandomEntryTakesOneOfThreeStylesAndAChallengeTurnsPictures) {
    show("layoutStyle='grid' itemStyle='random' drawBack='false' fontSize='30'", {"", "", "name='Cup'"},
         {"challengeMode=true"});
    // An entry draws one number for its style, and a picture draws another for its turn. 0.1 gives
    // a picture turned by 0.125 of a circle, or 45 degrees; 0.5 gives a black shape with no turn;
    // 0.9 gives a word.
    random->queued = {0.1, 0.125, 0.5, 0, 0.9};
    list().renderDisplay();
    EXPECT_EQ(pixel(50, 875), 0xFF0000);
    EXPECT_EQ(pixel(30, 855), 0xFFFFFF) << "the square stands on a corner";
    EXPECT_EQ(pixel(130, 855), 0x000000);

    tap(item(0));
    const auto word = std::dynamic_pointer_cast<TextField>(findText("_up"));
    // The size is 12 although the list asks for 30. A found word in this style keeps its gap and
    // fades to 0.2 under the green mark.
    EXPECT_EQ(word->formatAt(0).size, 12);
    EXPECT_EQ(word->alpha(), 0.2);
    EXPECT_EQ(pixel(250, 875), 0x00FF00);
}

} // namespace
} // namespace gamemodule
