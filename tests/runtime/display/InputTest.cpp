/*
 * Checks which object pointer and key input reaches and what its listeners hear. Listeners write
 * event types and names into one shared list, and the tests compare that list in exact order.
 * Taking the list also empties it, so an expectation covers just what was heard since the last
 * one.
 */
#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayTest.h"
#include "runtime/display/input/InputRouter.h"
#include "runtime/display/input/PointerEvent.h"

namespace runtime {
namespace {

using testing::ElementsAre;

class InputTest : public DisplayTest {
public:
    // The name is copied when the listener is added, so an object has to be named before it is
    // recorded.
    void record(const DisplayObjectPtr& object, std::initializer_list<EventType<PointerEvent>> types) {
        for (const auto type : types) {
            listeners += object->addEventListener(type, [this, name = object->name()](PointerEvent& event) {
                heard.push_back(event.type() + " " + name);
            });
        }
    }
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    HandleSet listeners;
};

// `top` and `inner` have no area of their own; what lies under (50, 50) is the bitmap inside
// `inner`, and the hit goes to an object above it that accepts the pointer. With `inner` disabled
// the pointer falls through to `below`, not to `top`, unless `top` has closed its children and so
// takes hits itself.
TEST_F(InputTest, SwitchesDecideWhoTakesThePointer) {
    using Objects = std::map<std::string, DisplayObjectPtr>;
    const auto top = [](Objects& objects) -> Sprite& { return static_cast<Sprite&>(*objects["top"]); };
    const std::pair<std::function<void(Objects&)>, std::string> cases[] = {
        {[](Objects&) {}, "inner"},
        {[](Objects& all) { all["top"]->setAlpha(0); }, "inner"},
        {[](Objects& all) { all["top"]->setVisible(false); }, "below"},
        {[](Objects& all) { all["top"]->setScale(0); }, "below"},
        {[](Objects& all) { all["top"]->setMouseEnabled(false); }, "inner"},
        {[](Objects& all) { all["inner"]->setMouseEnabled(false); }, "below"},
        {[&](Objects& all) { top(all).setMouseChildren(false); }, "top"},
        {[&](Objects& all) { top(all).setMouseChildren(false), all["inner"]->setMouseEnabled(false); }, "top"},
        {[&](Objects& all) { top(all).setMouseChildren(false), top(all).setMouseEnabled(false); }, "below"},
        {[&](Objects& all) {
             // (50, 50) lies outside this 10 by 10 mask but inside the 90 by 90 one of the next
             // case. That larger mask is topmost on the stage and still must not become the
             // target.
             top(all).setMask(addBox(stage(), {0, 0, 10, 10}));
         },
         "below"},
        {[&](Objects& all) {
             top(all).setMask(addBox(stage(), {0, 0, 90, 90}));
         },
         "inner"},
    };
    for (const auto& each : cases) {
        stage().removeChildren();
        Objects all;
        addBox(stage(), {0, 0, 100, 100}, RED, "below");
        all["top"] = addBox(stage(), {}, RED, "top");
        const auto inner = addBox(top(all), {}, RED, "inner");
        inner->addChild(std::make_shared<Bitmap>(Picture::create(100, 100)));
        all["inner"] = inner;
        each.first(all);
        EXPECT_EQ(stage().input().targetAt({50, 50})->name(), each.second) << &each - cases;
    }
    // Where no object lies, the stage itself is the target, not null.
    EXPECT_EQ(stage().input().targetAt({500, 500}).get(), &stage());
}

// The boxes meet at x = 50, which belongs to the right one, so 49 and 50 hit different objects and
// no click follows.
TEST_F(InputTest, AClickNeedsThePressAndTheReleaseOnOneObject) {
    const auto left = addBox(stage(), {0, 0, 50, 50}, RED, "left");
    record(left, {PointerEvent::PRESS, PointerEvent::RELEASE, PointerEvent::CLICK});
    record(addBox(stage(), {50, 0, 50, 50}, RED, "right"), {PointerEvent::RELEASE, PointerEvent::CLICK});

    stage().input().pointerPressed({49, 10});
    stage().input().pointerReleased({50, 10});
    EXPECT_THAT(takeHeard(), ElementsAre("pointerPress left", "pointerRelease right"));
    tap(*left);
    EXPECT_THAT(takeHeard(), ElementsAre("pointerPress left", "pointerRelease left", "click left"));
}

// The pointer rests while the display changes, so the events have to come from the frames. A child
// appearing under it changes the target, which the button hears as out and over, but the pointer
// is still within the button, so no roll event repeats. After `pointerLeft`, the button's return
// to x = 0 must stay silent.
TEST_F(InputTest, OverAndOutFollowTheDisplayUnderARestingPointer) {
    const auto button = addBox(stage(), {0, 0, 100, 100}, RED, "button");
    button->setButtonMode(true);
    record(button, {PointerEvent::OVER, PointerEvent::OUT, PointerEvent::ROLL_OVER, PointerEvent::ROLL_OUT});
    hover({10, 10});
    frames(2);
    EXPECT_THAT(takeHeard(), ElementsAre("rollOver button", "pointerOver button"));

    addBox(*button, {0, 0, 20, 20});
    frames();
    EXPECT_THAT(takeHeard(), ElementsAre("pointerOut button", "pointerOver button"));
    EXPECT_TRUE(stage().input().showsHandCursor());

    button->setX(200);
    frames();
    EXPECT_THAT(takeHeard(), ElementsAre("pointerOut button", "rollOut button"));
    EXPECT_FALSE(stage().input().showsHandCursor());

    stage().input().pointerLeft();
    button->setX(0);
    frames();
    EXPECT_THAT(takeHeard(), ElementsAre());
}

// The application hears a key before the stage and can end its journey, as with S. Preventing the
// default on the focused object still lets the stage hear the key but holds back `SENT_TO_BACK`.
TEST_F(InputTest, KeysPassTheApplicationAndTheFocusOnTheirWayToTheSystem) {
    const auto focused = addBox(stage(), {});
    stage().setFocus(focused);
    listeners += app().addEventListener(KeyEvent::DOWN, [&](KeyEvent& event) {
        heard.push_back("app");
        if (event.keyCode == 'S')
            event.stopPropagation();
    });
    listeners += stage().addEventListener(KeyEvent::DOWN, [&] { heard.push_back("stage"); });
    listeners += app().addEventListener(Application::SENT_TO_BACK, [&] { heard.push_back("system"); });
    Handle taker = focused->addEventListener(KeyEvent::DOWN, [](KeyEvent& event) { event.preventDefault(); });

    press('S');
    EXPECT_THAT(takeHeard(), ElementsAre("app"));
    press(Key::BACK);
    EXPECT_THAT(takeHeard(), ElementsAre("app", "stage"));
    taker.cancel();
    press(Key::BACK);
    EXPECT_THAT(takeHeard(), ElementsAre("app", "stage", "system"));
}

} // namespace
} // namespace runtime
