/*
 * Checks state that the whole wrapper shares: the debug log, the scale of its screens, the search
 * through a movie's children, and the switch for a GPU framework game's touches. Most tests start
 * the app with one setting and compare what is logged, shown or scaled. The touch switch depends
 * on order, as probe has to find the game before stopInput and resumeInput can reach it.
 */
#include "runtime/core/values/Object.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"
#include "wrapper/WrapperTest.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/screens/DesignSpace.h"
#include "wrapper/qmgamewrapper/screens/GpuFramework.h"
#include "wrapper/qmgamewrapper/screens/MovieSearch.h"

namespace wrapper {
namespace {

using namespace runtime;
using namespace testing;
using runtime::Value;

using DebugLog = WrapperTest;
using WrapperScreens = WrapperTest;

TEST_F(DebugLog, GoesWhereTheSettingSays) {
    // The setting is compared with regard to case: True turns nothing on, logcat feeds the device
    // log alone, and true feeds the panel as well.
    const struct {
        const char* setting;
        bool deviceLog;
        bool panel;
    } cases[] = {{"True", false, false}, {"logcat", true, false}, {"true", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        start({.settings = {{"dbg", c.setting}}});
        QMGameWrapper::textDebug("hello");
        // Matches turns a matcher into a yes or no, so one line checks that the text is there or
        // that it is not.
        EXPECT_EQ(Matches(IsSupersetOf({"600 x 1024", "Orientation:portrait", "hello"}))(debugLines), c.deviceLog);
        EXPECT_EQ(Matches(Contains("[DEBUG] hello"))(traces), c.panel);
        EXPECT_EQ(Matches(ElementsAre(EndsWith("hello\n")))(visibleTexts()), c.panel);
    }
}

TEST_F(DebugLog, TapsShortenThePanelAndThenHideIt) {
    start({.settings = {{"dbg", "true"}}});
    settle();
    tap({300, 300});
    EXPECT_THAT(visibleTexts(), IsEmpty());

    // With its line break the text has 1200 characters. Each tap removes the first 500, leaving
    // 700 and then 200, and a text no longer than that is hidden by the next tap.
    QMGameWrapper::textDebug(std::string(1000, 'a') + std::string(199, 'b'));
    tap({300, 300});
    EXPECT_THAT(visibleTexts(), ElementsAre(SizeIs(700)));
    tap({300, 300});
    EXPECT_THAT(visibleTexts(), ElementsAre(std::string(199, 'b') + "\n"));
    tap({300, 300});
    EXPECT_THAT(visibleTexts(), IsEmpty());
}

TEST_F(WrapperScreens, AreStretchedOnlyUnderNoScaleForced) {
    // The scale is the view size over the design size, each axis on its own: landscape gives 2048
    // / 1024 = 2 and 1536 / 600, portrait 2048 / 600 and 1536 / 1024 = 1.5.
    const struct {
        const char* mode;
        bool landscape;
        Point scale;
    } cases[] = {{"noScale", true, {1, 1}},
                 {"noScaleForced", true, {2, 1536.0 / 600}},
                 {"noScaleForced", false, {2048.0 / 600, 1.5}}};
    for (const auto& c : cases) {
        start({.settings = {{"stg", c.mode}}, .landscape = c.landscape});
        stage().setScaleMode(ScaleMode::NoScale);
        stage().setViewSize({2048, 1536});
        Sprite screen;
        // stretch reports whether it applied a scale. Comparing x alone is enough, since both
        // stretched cases have an x other than 1.
        EXPECT_EQ(DesignSpace::stretch(screen), c.scale.x != 1);
        EXPECT_EQ((Point{screen.scaleX(), screen.scaleY()}), c.scale);
        EXPECT_EQ(DesignSpace::scale(), c.scale);
    }
}

TEST_F(WrapperScreens, AreSearchedThroughFirstChildrenOnly) {
    start();
    const auto add = [](Sprite& parent, const char* name) {
        auto child = parent.addChild(std::make_shared<Sprite>());
        child->setName(name);
        return child;
    };
    Sprite movie;
    const auto first = add(movie, "first");
    first->addChild(std::make_shared<Shape>())->setName("plate");
    add(*first, "button");
    add(*add(movie, "second"), "outOfReach");

    std::vector<std::string> visits;
    const auto note = [&](const auto& child, bool searched) {
        visits.push_back(child->name() + (searched ? "*" : ""));
    };
    searchMovie(movie, note, {.name = "movie"});
    // The children of first are visited before first itself, which is marked as searched. second
    // is visited but not entered, so outOfReach never appears.
    EXPECT_THAT(visits, ElementsAre("plate", "button", "first*", "second"));
    EXPECT_THAT(debugLines, Contains("children in movie: 2").Times(2));
    EXPECT_THAT(debugLines, Contains(StartsWith("We look deeper")).Times(1));
}

TEST_F(WrapperScreens, SwitchOffTheTouchesOfAGpuFrameworkGame) {
    start();
    std::vector<Value> touchable;
    const auto root = std::make_shared<Object>();
    root->defineProperty("touchable", {}, [&](const Arguments& value) { touchable.push_back(value[0]); });
    const auto core = std::make_shared<Object>();
    core->defineProperty("currentRoot", [root] { return root; });
    ClassDomain gpuGame;
    gpuGame.exportClass(GpuFramework::CORE_CLASS, core);

    GpuFramework::probe(gpuGame);
    GpuFramework::stopInput();
    GpuFramework::resumeInput();
    // Probing a domain without the core class forgets the game found before, so the stopInput
    // after it adds no third value.
    GpuFramework::probe(ClassDomain());
    GpuFramework::stopInput();
    EXPECT_THAT(touchable, ElementsAre(false, true));
}

} // namespace
} // namespace wrapper
