/*
 * Drives the menu manager through whole menu changes and checks what ran, in which order, and what
 * is left on screen. Most tests put menus into the document with showMenus(), which also opens
 * "root", then change menu with the showMenu action and compare takeFired() with visibleTexts().
 * Several start a second change from inside the first, through load, enter, exit, timer or game
 * element actions, because that is where order and disposal matter most. Menus made by menu() hold
 * a text with their own name as item 0, so added items count from 1.
 */
#include "menu/MenuTest.h"

namespace gamemodule {
namespace {

using namespace runtime;
using testing::ElementsAre;
using testing::IsEmpty;

using MenuScreenTest = MenuTest;

/// A menu whose one text says its name.
std::string menu(const std::string& id, const std::string& content = {}, const std::string& attributes = {}) {
    return "<menu id='" + id + "' " + attributes + "><item type='static' medium='text' width='200' height='40' text='" +
           id + "'/>" + content + "</menu>";
}

// The new menu's name and transition are in place before the old menu's exit actions run, which is
// why the exit note reads "b" and "ripple". Audio comes before them; load and enter actions
// follow, the latter in document order.
TEST_F(MenuScreenTest, AChangeRunsItsStepsInOrder) {
    watch("playMenuAudio");
    showMenus(menu("root", "<exitAction action='note,exit {currentMenuName} {transitionToUse}'/>") +
              menu("b", "<enterAction action='note,enter1'/><enterAction action='note,enter2'/>",
                   "menuAudio='tune' transition='ripple' transitionTime='2.5' onLoadAction='note,load'"));
    run("showMenu,b");
    EXPECT_EQ(takeFired(), "playMenuAudio,tune note,exit b ripple note,load note,enter1 note,enter2");
    EXPECT_THAT(visibleTexts(), ElementsAre("b"));
    EXPECT_EQ(var("useCustomTransition") + var("useCustomTransitionTime") + var("customTransitionTime"), "truetrue2.5");

    // Rendering the same menu again this way repeats its load and enter actions but does not start
    // the audio again.
    manager->renderMenu("b", false, true);
    EXPECT_EQ(takeFired(), "note,load note,enter1 note,enter2");
    run("showMenu,root");
    // A menu without a transition only clears the flag; the old transition name stays behind, so
    // the flag has to be read first.
    EXPECT_EQ(var("useCustomTransition") + var("transitionToUse"), "falseripple");
}

// "root" can be found by label, as `main` shows, but "won" is a label too and is not matched: the
// root menu opens instead. The variable keeps the name that was asked for. With no root either,
// the screen is left empty.
TEST_F(MenuScreenTest, AnUnknownNameFallsBackToRootAndThenToNothing) {
    showMenus(menu("main", "", "label='root'") + menu("other", "", "label='won'"));
    run("showMenu,won");
    EXPECT_THAT(visibleTexts(), ElementsAre("main"));
    EXPECT_EQ(var("currentMenuName"), "won");

    showMenus(menu("other"));
    EXPECT_THAT(visibleTexts(), IsEmpty());
}

TEST_F(MenuScreenTest, ThePrefixIsTakenAtConstruction) {
    run("setVar,menuAppend,wide_");
    // Replaces the fixture's manager. The showMenu action reads the `manager` member on each call,
    // so it follows along. Clearing the variable straight afterwards proves that the prefix was
    // already stored.
    manager = stage().addChild(std::make_shared<MenuScreenManager>()).get();
    run("setVar,menuAppend,");
    showMenus(menu("root") + menu("wide_root"));
    EXPECT_THAT(visibleTexts(), ElementsAre("wide_root"));
    EXPECT_EQ(MenuScreenManager::REFERENCE(), manager);
}

// Ticks come at 1000, 2000 and 3000 and the single shot at 1500. At 3500 a timer leaves the menu,
// yet its action2 still fires, and there is no tick at 4000. Times that are negative or no number
// never fire.
TEST_F(MenuScreenTest, TimersFireUntilTheirScreenGoes) {
    showMenus(
        menu("root", R"(<timer time="1000" repeat="true" action="note,tick"/><timer time="1500" action="note,once"/>
                              <timer time="-1" action="note,negative"/><timer time="soon" action="note,noNumber"/>
                              <timer time="3500" repeat="true" action="showMenu,b" action2="note,second"/>)") +
        menu("b"));
    advance(9000);
    EXPECT_EQ(takeFired(), "note,tick note,once note,tick note,tick note,second");
}

// In each case "end" must win and menu `a` must leave exactly once, with its timer never firing.
// Left during load, `a` runs no enter actions; left during the first enter action, it still runs
// the second. Leaving by its exit action overrides the "root" that was asked for.
TEST_F(MenuScreenTest, AMenuChangeFromWithinAChangeIsSafe) {
    const std::string traces = R"(<timer time="10" action="note,timer"/><exitAction action="note,exit"/>)";
    const struct {
        const char* from;
        std::string menu;
        const char* fired;
    } cases[] = {
        {"load", menu("a", traces + "<enterAction action='note,enter'/>", "onLoadAction='showMenu,end'"), "note,exit"},
        {"enter", menu("a", traces + "<enterAction action='showMenu,end'/><enterAction action='note,enter'/>"),
         "note,exit note,enter"},
        {"exit", menu("a", "<enterAction action='showMenu,root'/><exitAction action='showMenu,end'/>" + traces),
         "note,exit"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.from);
        showMenus(menu("root") + menu("end") + test.menu);
        run("showMenu,a");
        // Long enough for the timer of 10 to fire if it had outlived its menu.
        advance(100);
        EXPECT_EQ(takeFired(), test.fired);
        EXPECT_THAT(visibleTexts(), ElementsAre("end"));
        EXPECT_EQ(var("currentMenuName"), "end");
    }
}

TEST_F(MenuScreenTest, RingsOfExitAndEnterActionsEnd) {
    // Each exit action asks for the other menu, so without a stop the two would call each other
    // for ever.
    showMenus(menu("root", "<exitAction action='showMenu,b'/>") + menu("b", "<exitAction action='showMenu,root'/>"));
    run("showMenu,root");
    EXPECT_THAT(visibleTexts(), ElementsAre("b"));

    // There is no root here, so showMenus() opens nothing and the ring starts only with the run
    // below. It ends in an error, with the menu still on screen.
    showMenus(menu("ring", "<enterAction action='showMenu,ring'/>"));
    EXPECT_THROW(run("showMenu,ring"), Error);
    EXPECT_THAT(visibleTexts(), ElementsAre("ring"));
}

TEST_F(MenuScreenTest, AFailingExitActionDoesNotTrapThePlayer) {
    showMenus(menu("root", R"(<item type="button" medium="rect" width="50" height="50" action="showMenu,b"/>
                              <exitAction action="setVar"/>)") +
              menu("b"));
    // y = 45 lies below the text of height 40 and still on the button. The first tap raises the
    // exit action's error; the second must get through.
    tap({10, 45});
    EXPECT_EQ(takeUncaughtErrors().size(), 1u);
    tap({10, 45});
    EXPECT_THAT(visibleTexts(), ElementsAre("b"));
}

TEST_F(MenuScreenTest, AHiddenScreenIsDisposedOnce) {
    showMenus(menu("root", "<exitAction action='note,exit'/>") + menu("b"));
    manager->hide();
    EXPECT_THAT(visibleTexts(), IsEmpty());
    // The exit action has run once over both steps: the change after hide() must not leave the
    // hidden menu a second time.
    run("showMenu,b");
    EXPECT_EQ(takeFired(), "note,exit");
    EXPECT_THAT(visibleTexts(), ElementsAre("b"));
}

// An unknown type leaves an empty holder. The position is worked out after filling, 30 + 20 = 50.
// Two buttons lie above the first at (60, 60): one lets the pointer through, and the other stays
// hidden because visible="no" outranks its variable, so the tap reaches the lowest.
TEST_F(MenuScreenTest, TheHolderPlacesHidesAndShieldsItsItem) {
    run("setVar,titleY,30;setVar,on,true");
    show(R"(<item type="button" medium="rect" width="99" height="99" action="note,below"/>
            <item type="hologram" x="5"/>
            <item type="button" medium="rect" width="99" height="99" x="-18" y="{titleY}+20" mouseEnabled="false"
                  name="ghost" action="note,ghost"/>
            <item type="button" medium="rect" width="99" height="99" visible="no" visibleVar="on" action="note,hidden"/>)");
    EXPECT_EQ(holder(1).bounds(), Rect());
    EXPECT_EQ(findNamed("ghost")->bounds(), (Rect{-18, 50, 99, 99}));
    tap({60, 60});
    EXPECT_EQ(takeFired(), "note,below");
}

TEST_F(MenuScreenTest, ARecreatedItemReplacesTheOldOneInTheDocumentToo) {
    show(R"(<item type="textInput" medium="text" width="200" height="40" text="old" editVar="first"/>)");
    const auto old = holder().myItem();
    // Only the data changes here; the old item stays on screen until the manager's update().
    holder().updateData(
        XmlElement::parse(R"(<item type="static" medium="text" width="200" height="40" text="{first}"/>)"));
    run("setVar,first,new");
    frames();
    EXPECT_THAT(visibleTexts(), ElementsAre("old"));

    manager->update();
    EXPECT_THAT(visibleTexts(), ElementsAre("new"));
    // Opening the menu afresh builds from the document. "again" appears only if the new element
    // was stored there; the original one would say "old".
    run("setVar,first,again;showMenu,root");
    EXPECT_THAT(visibleTexts(), ElementsAre("again"));
}

/// Runs an action when it gets its data, as a level does when it starts.
struct ActingElement : GameElement {
    void receiveData(const XmlElement& data) override { ActionManager::doAction(data.attribute("then")); }
};

// The element gets its data while root is being built and opens `b` from there. "note,built on"
// must not appear, as the rest of root is dropped, and the interrupted host must not take the
// element back from `b`.
TEST_F(MenuScreenTest, AGameElementMovesToTheLatestHostEvenFromWithinABuild) {
    const auto element = std::make_shared<ActingElement>();
    AssetLibrary::registerGameElement("play", element);
    watch("gameElementAddedToStage");
    showMenus(
        menu("root", R"(<item type="gameElement" id="play" then="showMenu,b"/>
                              <item type="gameElement" id="play" then="note,built on"/>)") +
        menu("b", R"(<item type="gameElement" id="unknown"/><item type="gameElement" id="play" then="note,b"/>)"));
    EXPECT_EQ(takeFired(), "note,b gameElementAddedToStage gameElementAddedToStage");
    // Item 0 is the menu's text and item 1 the unknown element, so the latest host is item 2.
    EXPECT_EQ(element->parent(), &item(2));
}

} // namespace
} // namespace gamemodule
