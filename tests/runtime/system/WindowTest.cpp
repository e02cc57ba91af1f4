#include "runtime/system/Window.h"

#include "runtime/display/DisplayTest.h"
#include "runtime/display/PaintStatistics.h"
#include "runtime/display/input/GestureEvent.h"
#include "runtime/display/input/PointerEvent.h"
#include "runtime/modules/Loader.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/system/Platform.h"
#include "runtime/system/qt/StageWidget.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tracks.h"
#include "support/Fixtures.h"

#include <QScreen>
#include <QTest>

namespace runtime {
namespace {

constexpr char FIXTURE_DISPLAY[] = R"(<display>
  <picture asset="sky.png"/>
  <picture name="kite" asset="kite.png" y="300"/>
  <text name="title" width="600" height="80" size="60" color="0xFFFFFF">Hello<shadow distance="4" blur="4"/></text>
  <text name="input" y="100" width="600" height="50" size="30" editable="true"/>
  <clip name="button" y="800" button="true"><rect width="200" height="100" color="0x00FF00"/></clip>
</display>)";

/// The button flies the kite, plays a sound and greets the name that was typed.
class FixtureProgram : public Sprite {
public:
    FixtureProgram() {
        const auto tree = addChild(Module::current().makeDisplayTree());
        click_ = tree->childByName("button")->addEventListener(PointerEvent::CLICK, [this, tree] {
            const auto field = [&](const char* name) {
                return std::static_pointer_cast<TextField>(tree->childByName(name));
            };
            field("title")->setText("Hello " + field("input")->text());
            flight_ = tween(xTo(*tree->childByName("kite"), 400), {.seconds = 0.5});
            playSound(Module::current().findAsset("wind.wav")->makeSound());
        });
    }

private:
    Handle click_;
    Handle flight_;
};

class WindowTest : public DisplayTest {
public:
    WindowTest() {
        widget().resize(500, 512);
        window->activate();
        waitUntil([&] { return widget().isActiveWindow(); });
    }

    StageWidget& widget() { return *StageWidget::of(stage()); }
    QPoint inWindow(Point position) {
        const Point mapped = stage().viewMatrix().map(position);
        return QPointF(mapped.x, mapped.y).toPoint();
    }
    void click(Point position) { QTest::mouseClick(&widget(), Qt::LeftButton, {}, inWindow(position)); }

    /// What the screen shows there after the next frame.
    Rgb shown(Point position) {
        frames();
        Platform::processEvents();
        return widget().screen()->grabWindow(widget().winId()).toImage().pixel(inWindow(position)) & WHITE;
    }

    std::unique_ptr<Window> window = Window::openMain("Test");
};

TEST_F(WindowTest, AModuleLoadsRespondsAndUnloads) {
    app().addProgram("fixture", [] { return std::make_shared<FixtureProgram>(); });
    const auto loader = stage().addChild(std::make_shared<Loader>());
    loader->loadBytes(support::ModuleBuilder()
                          .set("program", "fixture")
                          .picture("sky.png", 600, 1024, 0xFF0000FF)
                          .picture("kite.png", 100, 100, 0xFFFF0000)
                          .sound("wind.wav", 5000)
                          .display(FIXTURE_DISPLAY)
                          .bytes(),
                      {.allowPrograms = true});
    EXPECT_EQ(shown({50, 350}), RED);

    click({300, 120});
    frames();
    EXPECT_EQ(widget().cursor().shape(), Qt::IBeamCursor);
    EXPECT_TRUE(widget().testAttribute(Qt::WA_InputMethodEnabled));
    QTest::keyClicks(&widget(), "Zox");
    QTest::keyClick(&widget(), Qt::Key_Backspace);
    QInputMethodEvent composed;
    composed.setCommitString("ë");
    QCoreApplication::sendEvent(&widget(), &composed);

    click({100, 850});
    advance(600);
    EXPECT_EQ(widget().cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(findText("Hello Zoë"));
    EXPECT_EQ(shown({50, 350}), BLUE);
    EXPECT_EQ(shown({450, 350}), RED);
    EXPECT_EQ(sounds->audible().size(), 1);

    const auto painted = PaintStatistics::current().framesPainted;
    frames(5);
    EXPECT_EQ(PaintStatistics::current().framesPainted, painted);

    loader->unloadAndStop();
    EXPECT_EQ(shown({450, 350}), 0);
    EXPECT_TRUE(sounds->audible().empty());
}

TEST_F(WindowTest, TheBarsShowNothingAndTakeNoClicks) {
    int clicks = 0;
    const auto box = addBox(stage(), {-200, 0, 1000, 1024});
    const Handle listener = box->addEventListener(PointerEvent::CLICK, [&] { ++clicks; });
    EXPECT_EQ(shown({-2, 50}), 0);
    EXPECT_EQ(shown({0, 50}), RED);
    click({-2, 50});
    click({2, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, TheWindowAndTheStageFollowEachOther) {
    EXPECT_EQ(stage().viewSize(), (Size{500, 512}));
    stage().setViewSize({300, 400});
    frames();
    EXPECT_EQ(widget().size(), QSize(300, 400));

    stage().setFullScreen(true);
    frames();
    EXPECT_TRUE(widget().isFullScreen());
    widget().showNormal();
    EXPECT_FALSE(stage().fullScreen());
}

TEST_F(WindowTest, EscapeSendsTheAppToTheBackAndAPressBringsItBack) {
    QTest::keyClick(&widget(), Qt::Key_Escape);
    EXPECT_FALSE(app().active());
    EXPECT_TRUE(widget().isMinimized());
    click({10, 10});
    EXPECT_TRUE(app().active());

    widget().close();
    EXPECT_FALSE(app().active());
    EXPECT_EQ(app().exitStatus(), 0);
}

TEST_F(WindowTest, ASecondWindowKeepsTheAppActiveAndMayEndInItsOwnEvent) {
    auto utility = Window::openUtility({"Console", {200, 100}});
    StageWidget* const second = StageWidget::of(utility->stage());
    utility->activate();
    waitUntil([&] { return second->isActiveWindow(); });
    EXPECT_TRUE(app().active());

    const Handle listener = utility->stage().addEventListener(PointerEvent::RELEASE, [&] { utility.reset(); });
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_FALSE(utility);
    EXPECT_FALSE(app().exitStatus());
    Platform::processEvents();
}

TEST_F(WindowTest, ASecondWindowDoesNotStandInForAMinimisedMainOne) {
    const auto utility = Window::openUtility({"Console", {200, 100}});
    StageWidget* const second = StageWidget::of(utility->stage());
    utility->activate();
    waitUntil([&] { return second->isActiveWindow(); });
    widget().showMinimized();
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_FALSE(app().active());

    window->activate();
    waitUntil([&] { return app().active(); });
}

TEST_F(WindowTest, OneFingerTapsAndTwoPinchAndPan) {
    int clicks = 0;
    double zoom = 1;
    double pan = 0;
    HandleSet listeners;
    listeners += stage().addEventListener(PointerEvent::CLICK, [&] { ++clicks; });
    listeners += stage().addEventListener(GestureEvent::ZOOM, [&](GestureEvent& event) { zoom *= event.scaleX; });
    listeners += stage().addEventListener(GestureEvent::PAN, [&](GestureEvent& event) { pan += event.offset.x; });
    stage().setGesturesEnabled(true);
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    auto touch = QTest::touchEvent(&widget(), screen.get(), false);

    touch.press(0, {200, 200}).commit();
    touch.release(0, {200, 200}).commit();
    EXPECT_EQ(clicks, 1);

    touch.press(0, {200, 200}).commit();
    touch.stationary(0).press(1, {250, 200}).commit();
    touch.stationary(0).move(1, {300, 200}).commit();
    touch.release(0, {200, 200}).release(1, {300, 200}).commit();
    EXPECT_EQ(clicks, 1);
    EXPECT_DOUBLE_EQ(zoom, 2);
    EXPECT_DOUBLE_EQ(pan, 50);
}

} // namespace
} // namespace runtime
