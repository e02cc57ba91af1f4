/*
 * Builds single menu items from XML through a real menu manager and judges them by text, filters,
 * alpha or pixels. A typical test calls show(), changes variables with run() or GameState::set(),
 * and lets frames() or advance() pass before it looks, since items take up many changes only on a
 * frame. Watched actions and sounds collect in one record that takeFired() empties, so a check
 * sees just what came since the last one. The stage is black, so a BLACK pixel means that nothing
 * visible was drawn there.
 */
#include "gamemodule/engine/externalAPIs/ExternalAPIManager.h"
#include "gamemodule/game/Preloader.h"
#include "menu/MenuTest.h"
#include "runtime/display/input/KeyEvent.h"

namespace gamemodule {
namespace {

using namespace runtime;
using testing::ElementsAre;

using MenuItemTest = MenuTest;

// Begins and ends with a blank so that it can be joined between other attributes. Its box of 200
// by 60 is why many tests tap at (10, 30), half-way down an item at the origin.
const std::string TEXT = " medium='text' width='200' height='60' fontsize='20' ";

// A leading `!` swaps yes and no. A value that is neither, such as 2 or "maybe", decides nothing.
// Host lists are split at commas without trimming, so the blank before "here.com" spoils the
// match, and hiding wins when both lists name the host. In the last row a variable with a clear
// answer outranks hideOnHost.
TEST_F(MenuItemTest, VisibilityRules) {
    const struct {
        const char* attributes;
        Value value;
        // Empty means that the rule leaves visibility alone; the expected result is then whatever
        // was set beforehand.
        std::optional<bool> visible;
    } cases[] = {
        {"visibleVar='v'", "true", true},
        {"visibleVar='v'", true, true},
        {"visibleVar='v'", "1", true},
        {"visibleVar='v'", "false", false},
        {"visibleVar='v'", 0, false},
        {"visibleVar='v'", "", false},
        {"visibleVar='v'", 2, {}},
        {"visibleVar='v'", {}, {}},
        {"visibleVar='!v'", "true", false},
        {"visibleVar='!v'", false, true},
        {"visibleVar='!v'", "maybe", {}},
        {"visibleOnHost='a.com,here.com'", {}, true},
        {"visibleOnHost='a.com, here.com'", {}, false},
        {"visibleOnHost='here.com' hideOnHost='here.com'", {}, false},
        {"hideOnHost='here.com' visibleVar='v'", "true", true},
    };
    run("setVar,host,here.com");
    for (const auto& test : cases) {
        show(std::string("<item type='static' ") + test.attributes + "/>");
        GameState::set("v", test.value);
        // Both starting states are needed: from one alone, a rule that does nothing could pass by
        // luck.
        for (const bool before : {false, true}) {
            item().setVisible(before);
            frames();
            EXPECT_EQ(item().visible(), test.visible.value_or(before)) << test.attributes << test.value.toText();
        }
    }

    // `v` still holds "true" from the last row, a value that hides a `!v` item in the table above.
    // Inside the builder the item must show regardless.
    Preloader::setGameInBuilder(true);
    show("<item type='static' visibleVar='!v'/>");
    EXPECT_TRUE(item().visible());
}

// An `id` is filled from variables and beats `src`; if it names nothing, `src` is not tried and
// the item stays empty. A missing `src`, by contrast, falls back to `source`. Colours may be
// decimal, 65280 being 0x00FF00, and plain `rect` paints nothing even when given a colour.
TEST_F(MenuItemTest, MediaAndTheirFallbacks) {
    addPicture("red", 10, 10, RED);
    addPicture("blue", 10, 10, BLUE);
    const auto clip = std::make_shared<Clip>();
    clip->graphics().fillRect({0, 0, 10, 10}, SolidFill{WHITE});
    AssetLibrary::registerClip("clip", clip);
    run("setVar,which,blue");

    const std::pair<std::string, Rgb> cases[] = {
        {"medium='bitmap' id='{which}' src='red'", BLUE},
        {"medium='bitmap' id='missing' src='red'", BLACK},
        {"medium='bitmap' src='missing' source='red'", RED},
        {"medium='clip' id='clip'", WHITE},
        {"medium='clip' id='missing'", BLACK},
        {"medium='rectFilled' color='65280' width='10' height='10'", GREEN},
        {"medium='rect' color='0xFFFFFF' width='10' height='10'", BLACK},
    };
    for (const auto& [attributes, color] : cases) {
        // Doubling the width stretches a medium of 10 pixels to 20, so x = 15 is covered only if
        // the scale is applied.
        show("<item type='static' scaleX='2' " + attributes + "/>");
        EXPECT_EQ(pixel(15, 5), color) << attributes;
    }
}

// Variables are filled in before translation, which is why the translator sees "Hi Ann". Its
// answer is filled again and its written-out \n becomes a line break. An empty translation keeps
// the text, as "Ann" and "Bo" show.
TEST_F(MenuItemTest, TextIsFilledTranslatedAndBroken) {
    struct Translator : ExternalAPIBase {
        std::string translateText(const std::string& text) override { return text == "Hi Ann" ? "Hej\\n{who}" : ""; }
    };
    ExternalAPIManager::create().addAPI(std::make_shared<Translator>());
    run("setVar,who,Ann");
    show("<item type='static' text='Hi {who}'" + TEXT + "/><item type='indicator' text='{who}'" + TEXT +
         "/><item type='indicator' updateOnlyOnce='true' text='{who}'" + TEXT + "/>");
    // Only the plain indicator follows the change; the static item and the one with updateOnlyOnce
    // keep their first text.
    run("setVar,who,Bo");
    frames();
    EXPECT_THAT(visibleTexts(), ElementsAre("Hej\nAnn", "Bo", "Ann"));

    run("setVar,who,Ann;setVar,skipTranslations,true");
    // A static item does not follow variables by itself, so the refresh must be asked for.
    item().updateText();
    EXPECT_EQ(field().text(), "Hi Ann");
}

TEST_F(MenuItemTest, TextTakesTheLargestSizeThatFitsAndIsCentred) {
    run("setVar,words,A long line that cannot stay at its size");
    show(R"(<item type="indicator" medium="text" text="{words}" fontsize="40" width="200" height="50"/>
            <item type="static" medium="text" fontsize="1e99"/>)");
    // With neither width nor height to fit into, an absurd size ends at 3.
    EXPECT_EQ(field(1).formatAt(0).size, 3);
    EXPECT_LE(field().textHeight(), 50);
    EXPECT_DOUBLE_EQ(field().y(), (50 - field().textHeight()) / 2 - 1);
    // One size more must overflow the 50 pixel box; otherwise the chosen size would fit without
    // being the largest.
    TextFormat larger = field().formatAt(0);
    ++larger.size;
    field().setFormat(larger);
    EXPECT_GT(field().textHeight(), 50);

    // Shrinking is not permanent: a short text gets the full 40 back. With skipTextResize even a
    // long text then stays at 40.
    run("setVar,words,Ok");
    frames();
    EXPECT_EQ(field().formatAt(0).size, 40);
    run("setVar,skipTextResize,true;setVar,words,A long line that stays at its size");
    frames();
    EXPECT_EQ(field().formatAt(0).size, 40);
}

// Bevel adds no filter to the list, so one drop shadow is expected throughout.
TEST_F(MenuItemTest, FiltersAreRebuiltOnlyWhenAsked) {
    run("setVar,shade,0x102030");
    show(R"(<item type="button" medium="rect" width="50" height="50">
              <filter type="bevel"/>
              <filter type="dropShadow" color="{shade}" blurX="3">
                <rollover distance="7" strength="4"/><stateModifier varName="level2" varValue="2" strength="9"/>
              </filter>
            </item>)");
    // Distance, blurY, strength and quality are not set on the filter element, so these are the
    // values an item falls back to.
    DropShadowFilter expected{.distance = 0, .color = 0x102030, .blurX = 3, .blurY = 5, .strength = 2, .quality = 3};
    // The matching stateModifier must not act yet: frames alone do not rebuild filters.
    GameState::set("level2", 2);
    frames();
    EXPECT_EQ(item().filters(), std::vector<Filter>{expected});

    run("updateFilters");
    expected.strength = 9;
    EXPECT_EQ(item().filters(), std::vector<Filter>{expected});
    // Pointing at the button rebuilds them with the rollover's distance, but strength stays 9
    // rather than 4, because a matching stateModifier outranks the rollover.
    hover({10, 10});
    expected.distance = 7;
    EXPECT_EQ(item().filters(), std::vector<Filter>{expected});
}

TEST_F(MenuItemTest, FadesAndThePulseRunUntilDisposal) {
    show(R"(<item type="static" fadeInAfter="2"/><item type="static" animation="pulse"/>)");
    // The checks fall at 510, 1990 and 3010 on the clock. fadeInAfter="2" keeps the first item
    // clear until 2000, and it is fully there about 1000 later.
    advance(510);
    EXPECT_NEAR(item(1).alpha(), 0.2, 0.01);
    advance(1480);
    EXPECT_EQ(item().alpha(), 0);
    EXPECT_NEAR(item(1).alpha(), 1, 0.02);
    advance(1020);
    EXPECT_EQ(item().alpha(), 1);

    // Holding the item keeps it alive after its menu is replaced, so that a pulse still running
    // would show as a changed alpha.
    const auto pulsing = holder(1).myItem();
    show("");
    const double alpha = pulsing->alpha();
    advance(250);
    EXPECT_EQ(pulsing->alpha(), alpha);
}

// Alpha falls in a straight line from 1 at distance 30 to 0 at 75, measured from the item's centre
// (120, 110). At 45 that gives (75 - 45) / (75 - 30) = 0.667. The interaction of unknown type must
// not lend its distance of 90.
TEST_F(MenuItemTest, OpacityFollowsThePointersDistance) {
    show(R"(<item type="static" medium="rect" x="100" y="100" width="40" height="20">
              <interaction type="alphaMouse"/><interaction type="other" distance="90"/></item>)");
    for (const auto& [distance, alpha] : {std::pair{30.0, 1.0}, {45, 0.667}, {75, 0}, {200, 0}}) {
        hover({120 + distance, 110});
        frames();
        EXPECT_NEAR(item().alpha(), alpha, 0.001) << distance;
    }
}

// Each action is filled only when its turn comes: {next} sees the value set just before it, and
// {currentMenuName} already reads "b". action2 still runs although the button's own menu has been
// replaced.
TEST_F(MenuItemTest, AButtonFinishesItsActionsAfterOneHasChangedTheMenu) {
    showMenus(R"(<menu id="root"><item type="button" medium="rect" width="50" height="50"
                   action="setVar,next,b;showMenu,{next};note,{currentMenuName}" action2="note,last"/></menu>
                 <menu id="b"/>)");
    tap({10, 10});
    EXPECT_EQ(takeFired(), "note,b note,last");
}

// With no over colour given, pointing turns the text red, and the rollover's alpha is worked out
// as an expression, 1/2 giving 0.5. An `on` that has not been set counts as enabled.
TEST_F(MenuItemTest, AButtonRestylesAndActsOnlyWhileEnabled) {
    watch("mouseOverSound");
    watch("buttonClickSound");
    show("<item type='button' enableVar='on' alpha='0.75' color='0x0000FF' action='note'" + TEXT +
         "><rollover alpha='1/2'/></item>");
    tap({10, 30});
    EXPECT_EQ(takeFired(), "mouseOverSound buttonClickSound note");
    EXPECT_EQ(std::pair(field().formatAt(0).color, item().alpha()), std::pair(RED, 0.5));

    for (const Value& value : {Value("false"), Value(1)}) {
        GameState::set("on", value);
        frames();
        // Leaving first makes the tap enter the button anew, so a missing mouseOverSound means
        // that it was withheld. The click sound plays even while the button is disabled.
        hover({300, 300});
        tap({10, 30});
        EXPECT_EQ(takeFired(), "buttonClickSound");
        EXPECT_EQ(std::pair(field().formatAt(0).color, item().alpha()), std::pair(BLUE, 0.75));
    }
}

TEST_F(MenuItemTest, APictureButtonSwapsItsPictureSilently) {
    watch("mouseOverSound");
    addPicture("red", 20, 20, RED);
    addPicture("blue", 20, 20, BLUE);
    run("setVar,which,red");
    show("<item type='button' medium='bitmap' x='50' id='{which}' overSource='blue' disableSound='true'/>");
    hover({55, 5});
    EXPECT_EQ(pixel(55, 5), BLUE);
    hover({300, 300});
    EXPECT_EQ(pixel(55, 5), RED);
    EXPECT_EQ(takeFired(), "");
}

// The text follows the tap at once, without a frame. A toggle in the action and the button's own
// state do not cancel each other out.
TEST_F(MenuItemTest, AStateButtonShowsItsVariable) {
    watch("buttonClickSound");
    const std::string button = "<item type='stateButton' varName='v' trueStateText='On' falseStateText='Off'" + TEXT;
    show(button + "action='toggleVar,v'/>");
    tap({10, 30});
    EXPECT_EQ(field().text(), "On");
    EXPECT_EQ(takeFired(), "buttonClickSound");

    run("setVar,v,true");
    // Without its argument the action fails. The variable is switched and the text follows all the
    // same, but no click sound is recorded.
    show(button + "action='toggleVar'/>");
    tap({10, 30});
    frames();
    EXPECT_EQ(GameState::get("v"), "false");
    EXPECT_EQ(field().text(), "Off");
    EXPECT_EQ(takeFired(), "");
    EXPECT_EQ(takeUncaughtErrors().at(0).id(), ErrorId::ArgumentCount);
}

// All states with a matching value apply in document order, so the second one's text replaces
// "first" while the first one's colour and action remain.
TEST_F(MenuItemTest, StatesRestyleAButtonAndLeaveWhatTheItemDoesNotSet) {
    show("<item type='stateButton2' varName='v' color='0x0000FF'" + TEXT + R"(>
            <state varValue="2" text="first" color="0x00FF00" action="note,two"/><state varValue="2" text="later"/>
            <state varValue="true" text="never"/></item>)");
    GameState::set("v", 2);
    frames(2);
    EXPECT_EQ(field().text(), "later");
    EXPECT_EQ(field().formatAt(0).color, GREEN);

    // The boolean true does not match varValue="true", so no state applies. The item's own colour
    // returns, but it sets neither text nor action, and those of the last state stay.
    GameState::set("v", true);
    frames(2);
    EXPECT_EQ(field().text(), "later");
    EXPECT_EQ(field().formatAt(0).color, BLUE);
    tap({10, 30});
    EXPECT_EQ(takeFired(), "note,two");
}

// A drawn bar fills its width less 2: (102 - 2) * 50 / 200 = 25, covering x = 1 to 25. A picture
// uses its full size, and vertical bars grow from the bottom. With varIsPercent the variable is
// the share itself. Shares above 1 are not cut off, so 300 of 200 reaches x = 150.
TEST_F(MenuItemTest, BarsFillByTheirVariable) {
    addPicture("red", 100, 100, RED);
    const std::string drawn = "color='0xFF0000' backColor='0x0000FF' width='102' height='102' ";
    const struct {
        std::string attributes;
        const char* value;
        Point filled;
        Point empty;
        Rgb emptyColor;
    } cases[] = {
        {drawn + "maxValue='200'", "50", {25, 102}, {26, 102}, BLUE},
        {drawn + "maxValue='200'", "300", {150, 50}, {151, 50}, BLACK},
        {drawn + "varIsPercent='true' orientation='vertical'", "0.25", {50, 76}, {50, 75}, BLUE},
        {"medium='bitmap' id='red' maxValue='1'", "0.5", {49, 50}, {50, 50}, BLACK},
        {"medium='bitmap' id='red' maxValue='4' orientation='vertical'", "1", {50, 75}, {50, 74}, BLACK},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.attributes);
        run("setVar,v,0");
        show("<item type='bar' varName='v' " + test.attributes + "/>");
        // "NaN" comes second because it must leave the fill of the value before it untouched.
        for (const char* value : {test.value, "NaN"}) {
            GameState::set("v", value);
            frames();
            EXPECT_EQ(pixel(toInt(test.filled.x), toInt(test.filled.y)), RED);
            EXPECT_EQ(pixel(toInt(test.empty.x), toInt(test.empty.y)), test.emptyColor);
        }
    }

    // Without a maxValue nothing is filled, whatever the variable says.
    run("setVar,v,5");
    show("<item type='bar' varName='v' medium='bitmap' id='red'/><item type='bar' medium='bitmap' id='missing'/>");
    EXPECT_EQ(pixel(1, 50), BLACK);
}

TEST_F(MenuItemTest, ATextInputOwnsItsVariableUntilToldOtherwise) {
    run("setVar,userName,");
    show("<item type='textInput' editVar='userName' text='{userName}' selectable='true'" + TEXT +
         "/><item type='textInput' editVar='userName'/>");
    tap({100, 22});
    type("Ann");
    // The field writes its own text back over a value set from outside.
    run("setVar,userName,lost");
    frames();
    EXPECT_EQ(var("userName"), "Ann");

    // Both actions go in one run, so no frame comes between them in which the field could put
    // "Ann" back.
    run("setVar,userName,Thank You!;updateToVariable");
    frames();
    EXPECT_EQ(field().text(), "Thank You!");

    type(std::string(200, 'w'));
    EXPECT_EQ(field().lineCount(), 1);
}

// The static item's `src` must not be exported; a button gives one picture for `src` and one for
// `srcOver`, each the size of the item.
TEST_F(MenuItemTest, TheExportDrawsBothLooksOfEachButton) {
    DataXML::replaceXML(XmlElement::parse(R"(<game><menu id="a"><item type="static" src="no.png"/></menu>
        <menu id="b"><item type="button" medium="text" text="I" bold="true" fontsize="60" width="40" height="80"
                           color="0x0000FF" src="out.png" srcOver="over.png"/></menu></game>)"));
    manager->setXML(DataXML::xml());
    std::vector<std::pair<std::string, Argb>> exported;
    for (const auto& [path, picture] : manager->exportPNGs()) {
        EXPECT_EQ(picture->rect(), (Rect{0, 0, 40, 80}));
        // A bold "I" is solid in the middle, so the centre of its ink has the pure text colour.
        const Point ink = picture->opaqueBounds().centre();
        exported.emplace_back(path, picture->pixel(toInt(ink.x), toInt(ink.y)));
    }
    EXPECT_THAT(exported, ElementsAre(std::pair("out.png", 0xFF0000FF), std::pair("over.png", 0xFFFF0000)));
    EXPECT_EQ(field().defaultFormat().color, BLUE) << "text set later is not in the pointer-over colour";
}

// A step is 25 unless the variable says otherwise, and one that would leave the 600 by 1024 game
// is not taken: 590 + 25 exceeds 600. From (-50, -50) LEFT leaves x alone and brings y one step
// nearer. The last row sets no position and so relies on the ENTER row having left the cursor at
// (100, 100).
TEST_F(MenuItemTest, TheEmulatedCursorStepsWithinTheGame) {
    const MouseEmulator& emulator = emulateMouse();
    const std::tuple<const char*, int, Point> cases[] = {
        {"setCursorPosition,10,100", Key::LEFT, {10, 100}},
        {"setCursorPosition,590,100", Key::RIGHT, {590, 100}},
        {"setCursorPosition,100,100", Key::UP, {100, 75}},
        {"setCursorPosition,-50,-50", Key::LEFT, {-50, -25}},
        {"setCursorPosition,100,100", Key::ENTER, {100, 100}},
        {"setVar,mouseEmulatedMoveAmount,7", Key::DOWN, {100, 107}},
    };
    for (const auto& [action, key, position] : cases) {
        run(action);
        press(key);
        EXPECT_EQ(emulator.mousePoint(), position) << action;
    }
}

TEST_F(MenuItemTest, EnterClicksTheButtonUnderTheEmulatedCursor) {
    const MouseEmulator& emulator = emulateMouse();
    show("<item type='button' x='100' y='100' action='note;showMenu,root'" + TEXT + "/>");
    const auto enterAt = [&](const std::string& position) {
        run("setCursorPosition," + position);
        frames();
        press(Key::ENTER);
        return takeFired();
    };
    // The left edge itself does not count as inside, so x = 100 misses and 101 hits.
    EXPECT_EQ(enterAt("100,110"), "");
    EXPECT_EQ(enterAt("101,110"), "note");
    // The click rebuilt the menu, and the emulator must not keep the old button alive.
    EXPECT_TRUE(emulator.activeButton.expired());

    manager->setAlpha(0);
    EXPECT_EQ(enterAt("101,110"), "");
    manager->setAlpha(1);
    // Shows that the button was still there, so the empty result above was due to the manager's
    // alpha alone.
    EXPECT_TRUE(manager->currentMenu()->registerClick(101, 110));
}

} // namespace
} // namespace gamemodule
