/*
 * Exercises menus and overlays on a drawn stage: how items look, which of them takes a tap, how
 * they answer the pointer, and where and when overlays appear. The menu tests parse a small
 * document, render its menu 1, and read back pixels, texts, filters or the recorded actions. The
 * overlay tests package one module for each well-formed overlay, register it by its entry and then
 * report game locations. The module loads in the background, so at settles before it lists what
 * shows.
 */
#include "runtime/text/TextField.h"
#include "support/Fixtures.h"
#include "wrapper/WrapperTest.h"
#include "wrapper/assets/ActionManager.h"
#include "wrapper/qmgamewrapper/menu/MenuScreenManager.h"
#include "wrapper/qmgamewrapper/overlays/OverlayManager.h"
#include "wrapper/qmgamewrapper/settings/GameConfig.h"

namespace wrapper {
namespace {

using namespace runtime;
using testing::ElementsAre;
using testing::IsEmpty;

class OverlayMenu : public WrapperTest {
protected:
    void show(const std::string& menus) {
        start();
        GameConfig::setVariable("who", "you");
        // The white ground gives known colours to blend with, and shows where an item has drawn
        // nothing.
        stage().graphics().fillRect({0, 0, 600, 1024}, SolidFill{0xFFFFFF});
        // Actions that no other handler takes arrive here as text, so a test can compare them in
        // the order they fired.
        unhandled = ActionManager::registerAction(ActionManager::DEFAULT,
                                                  [this](const Arguments& given) { fired.push_back(given.text(0)); });
        manager =
            stage().addChild(std::make_shared<MenuScreenManager>(XmlElement::parse("<o>" + menus + "</o>"), "Ov"));
        manager->renderMenu("1");
    }

    std::shared_ptr<MenuScreenManager> manager;
    std::vector<std::string> fired;
    Handle unhandled;
};

TEST_F(OverlayMenu, DrawsItsItems) {
    show(R"(<menu id="1">
        <item type="static" medium="rectFilled" width="20" height="20" scaleX="2" color="0x000000" alpha=".8"/>
        <item type="static" medium="rectFilled" x="50" width="20" height="20" color="255"/>
        <item type="static" medium="rectFilled" x="100" width="20" height="20" visible="yes"/>
        <item type="button" medium="rect" x="150" width="20" height="20" alpha=".8"/>
        <item type="timer" medium="rectFilled" x="200" width="20" height="20"/>
        <item type="static" medium="bitmap" source="missing.png"/>
        <item type="static" medium="text" y="100" width="300" height="200" text="For {who}&#xA;and\nme" fontsize="20"/>
    </menu>)");

    // scaleX widens the 20 pixel item to 40, so x = 35 still lies inside it. Black at .8 over
    // white leaves 255 * 0.2 = 51 in each channel.
    EXPECT_NEAR(pixel(35, 10) & 0xFF, 51, 1);
    // A colour without the 0x prefix is read as decimal, and 255 is pure blue.
    EXPECT_EQ(pixel(60, 10), 0x0000FFu);
    for (const int x : {110, 160, 210})
        EXPECT_EQ(pixel(x, 10), 0xFFFFFFu) << x;
    // Both the character reference and the written backslash-n become line breaks, and the
    // variable is filled in.
    const auto field = std::dynamic_pointer_cast<TextField>(findText("For you\nand\nme"));
    ASSERT_TRUE(field);
    // The text is centred in its box, which starts at 100 and is 200 high, and then sits one pixel
    // higher.
    EXPECT_EQ(field->localToGlobal({}).y, 100 + (200 - field->textHeight()) / 2 - 1);
}

TEST_F(OverlayMenu, TheTopmostButtonFiresAndOutlivesItsOwnMenu) {
    show(R"(<menu id="1">
        <item type="button" medium="rect" width="200" height="100" action="showMenu,2;thank,{who};log,showMenu,showMenu"/>
        <item type="button" medium="rect" width="20" height="20"/>
        <item type="static" medium="rect" x="50" width="20" height="20" action="static"/>
        <item type="button" medium="text" x="100" width="100" height="100" mouseEnabled="false" action="deaf"/>
    </menu>
    <menu id="2"><item type="static" medium="text" width="99" height="99"/><enterAction action="showMenu,{who}"/></menu>
    <menu id="3"><enterAction action="showMenuOv,none"/><enterAction action="after"/></menu>)");

    tap(Point{10, 10});
    tap(Point{60, 10});
    tap(Point{150, 50});
    // The small button on top has no action and yields undefined. The second tap passes through
    // the static item to the large button, whose actions run in order: showing menu 2 fires its
    // enter action with the placeholder unfilled, then thank gets its variable, and in log only
    // the first showMenu takes the suffix Ov. The remaining actions run although their menu has
    // been replaced by then.
    EXPECT_THAT(fired, ElementsAre("undefined", "showMenu,{who}", "thank,you", "log,showMenuOv,showMenu"));
    EXPECT_THAT(visibleTexts(), ElementsAre("default text"));

    // The first enter action asks for a menu that does not exist, which must not keep the second
    // one from firing.
    manager->renderMenu("3");
    EXPECT_EQ(fired.back(), "after");
    EXPECT_THAT(visibleTexts(), IsEmpty());
}

TEST_F(OverlayMenu, RolloverValuesReplaceAFiltersOwnOneByOne) {
    show(R"(<menu id="1"><item type="button" medium="rectFilled" name="holder" width="50" height="50">
        <filter type="glow"/><filter type="dropShadow" distance="3" color="255"><rollover color="0xFF0000"/></filter>
    </item></menu>)");
    const auto button = std::static_pointer_cast<Sprite>(findNamed("holder"))->children().at(0);
    // Only distance and colour are given in the document; the other numbers are what the filter
    // has without them.
    const auto shadow = [](Rgb color) { return Filter(DropShadowFilter{3, 45, color, 1, 5, 5, 2, 3}); };

    hover({10, 10});
    // Of the two filters only the later one, the shadow, is in force. The rollover changes its
    // colour and leaves its distance of 3 alone.
    EXPECT_THAT(button->filters(), ElementsAre(shadow(0xFF0000)));
    hover({300, 300});
    EXPECT_THAT(button->filters(), ElementsAre(shadow(0x0000FF)));
}

TEST_F(OverlayMenu, PointerOutGivesATextButtonItsColourBack) {
    show(R"(<menu id="1"><item type="button" medium="text" width="200" height="50" text="Go" color="0x0000FF"/>
        </menu>)");
    const auto field = std::dynamic_pointer_cast<TextField>(findText("Go"));
    ASSERT_TRUE(field);
    // Recolours both the present text and the default format, so that pointer out has to restore
    // each of them.
    TextFormat recoloured = field->defaultFormat();
    recoloured.color = 0x00FF00;
    field->setFormat(recoloured);
    field->setDefaultFormat(recoloured);

    hover({10, 30});
    EXPECT_EQ(field->formatAt(0).color, 0x00FF00u) << "pointer over changes only the filters";
    hover({300, 300});
    EXPECT_EQ(field->formatAt(0).color, 0x0000FFu);
    EXPECT_EQ(field->defaultFormat().color, 0x0000FFu);
}

class Overlays : public WrapperTest {
protected:
    /// The overlay's one item is named "panel", and closes it.
    void add(const std::string& entry, const std::string& config) {
        // The first field of an entry names the overlay, its module and its document alike; fields
        // after it set the alignment.
        const std::string name = split(entry, ",").front();
        const std::string menu =
            R"(<menu id="root"><item type="button" medium="rect" name="panel" width="9" height="9" )"
            R"(action="close,)" +
            name + R"("/></menu>)";
        package(name + ".qmm", support::ModuleBuilder().data(name + ".xml", "<o>" + config + menu + "</o>").bytes());
        OverlayManager::registerOverlay(entry);
    }

    /// The overlays that show after this location, lowest first.
    std::vector<std::string> at(const std::string& location) {
        OverlayManager::checkOverlaysWithGameLocation(location);
        settle();
        std::vector<std::string> names;
        for (const auto& child : stage().children())
            names.push_back(child->name());
        // Overlays carry their name on the stage, so children without one are something else and
        // are left out.
        std::erase(names, "");
        return names;
    }
};

TEST_F(Overlays, AreAlignedByTheirEntryOrElseTheirDocument) {
    // The field after the name aligns vertically and the next one horizontally. Without fields the
    // document decides: (600 - 450) / 2 = 75 and 1024 - 135 = 889. useDefault takes the document's
    // value for its own axis, giving 600 - 135 = 465 in landscape, while a missing or unsuitable
    // word, such as right for the vertical, means 0.
    const struct {
        const char* entry;
        bool landscape;
        Point position;
    } cases[] = {
        {"a", false, {75, 889}},         {"a,top,right", false, {150, 0}},     {"a,top,right", true, {574, 0}},
        {"a,center", false, {0, 444.5}}, {"a,useDefault,odd", true, {0, 465}}, {"a,right,useDefault", true, {287, 0}},
    };
    for (const auto& [entry, landscape, position] : cases) {
        start({.landscape = landscape});
        add(entry, R"(<config visibleOn="x" width="450" height="135" alignX="center" alignY="bottom"/>)");
        at("x");
        EXPECT_EQ(findNamed("panel")->localToGlobal({}), position) << entry;
    }
}

TEST_F(Overlays, FollowTheLocations) {
    start();
    add("plain", R"(<config visibleOn="x, y,z"/>)");
    add("sticky", R"(<config visibleOn="x" autoHide="false" layerPosition="99"/>)");
    add("noConfig", "");
    add("malformed", "<config visibleOn='x'>");
    OverlayManager::registerOverlay("missing");

    OverlayManager::checkOverlaysWithGameLocation("x");
    // Although x was reported first, sticky does not show, because z had replaced x before the
    // modules were loaded.
    EXPECT_THAT(at("z"), ElementsAre("plain")) << "only the last location before the load counts";
    // The list is not trimmed: plain names the location with a blank before y, so y alone does not
    // match.
    EXPECT_THAT(at("y"), IsEmpty());
    EXPECT_THAT(at("x"), ElementsAre("plain", "sticky"));
    EXPECT_THAT(at("x"), ElementsAre("plain", "sticky"));
    // Locations are compared with regard to case, so X hides plain. sticky stays since its
    // autoHide is false.
    EXPECT_THAT(at("X"), ElementsAre("sticky"));
}

TEST_F(Overlays, OnlyTheNotificationPanelsStayClosed) {
    start();
    for (const char* name : {"notifyDynamic", "notifyHiddenObject", "other"})
        add(name, R"(<config visibleOn="x"/>)");
    ActionManager::doAction("close,unknown;close;close,notifyDynamic,now;setVar,without,store");
    // None of the closes above, sent before anything shows, keeps a panel from opening later.
    ASSERT_EQ(at("x").size(), 3u);

    // All three panels lie at the same corner, so tapping one spot closes them one after another
    // from the top.
    for (int panel = 0; panel < 3; ++panel)
        tap(Point{4, 4});
    EXPECT_FALSE(findNamed("panel"));
    EXPECT_THAT(at("x"), ElementsAre("other"));
}

TEST_F(Overlays, AClearBackgroundStillShieldsTheGameOnAStretchedStage) {
    start({.settings = {{"stg", "noScaleForced"}}});
    stage().setScaleMode(ScaleMode::NoScale);
    stage().setViewSize({1200, 512});
    const auto game = std::make_shared<Sprite>();
    game->graphics().fillRect({0, 0, 1200, 512}, SolidFill{0x00FF00});
    stage().addChildAt(game, 0);
    int taps = 0;
    const Handle listener = game->addEventListener("click", [&] { ++taps; });

    add("shield", R"(<config visibleOn="x"><background type="black"/></config>)");
    at("x");
    EXPECT_EQ(findNamed("shield")->bounds(), (Rect{0, 0, 1200, 512}));
    EXPECT_EQ(pixel(1100, 500), 0x00FF00u);
    tap(Point{1100, 500});
    at("y");
    tap(Point{1100, 500});
    // The first tap was caught by the background, although the green pixel shows that it paints
    // nothing. Only the tap after location y, where the overlay is gone, reached the game.
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace wrapper
