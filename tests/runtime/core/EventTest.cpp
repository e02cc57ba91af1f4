/*
 * Checks how events, delayed calls, timers and frames are delivered, mostly by comparing the order
 * in which listeners write to heard. Registrations return handles, and a listener or call lives
 * only as long as its handle. The clock is moved by hand, either with advance(), which runs what
 * falls due on the way, or by setting clock->now to imitate a stall.
 */
#include "runtime/core/time/Clock.h"
#include "runtime/core/time/Scheduler.h"
#include "runtime/core/time/Timer.h"
#include "support/AppTest.h"

namespace runtime {
namespace {

using testing::ElementsAre;

struct EventTest : support::AppTest {
    auto note(std::string text) {
        return [this, text] { heard.push_back(text); };
    }

    std::vector<std::string> heard;
    SpritePtr parent = stage().addChild(std::make_shared<Sprite>());
    SpritePtr child = parent->addChild(std::make_shared<Sprite>());
    // Declared last and so destroyed first, which ends the listeners before the list and sprites
    // they refer to are gone.
    HandleSet handles;
};

TEST_F(EventTest, TravelsDownAndUpInPriorityOrder) {
    handles += stage().addEventListener("ping", note("stage"));
    // Stops the event from reaching the stage, but the parent listener added after this one still
    // runs, since it sits on the same object.
    handles += parent->addEventListener("ping", [](Event& event) { event.stopPropagation(); });
    handles += parent->addEventListener("ping", note("parent"));
    handles += parent->addEventListener("ping", note("capture"), {.useCapture = true});
    handles += child->addEventListener("ping", note("low"));
    handles += child->addEventListener("ping", note("high"), {.priority = 1});
    handles += child->addEventListener("ping", [](Event& event) { event.preventDefault(); });

    EXPECT_FALSE(child->dispatchEvent(Event("ping", true, true)));
    EXPECT_THAT(heard, ElementsAre("capture", "high", "low", "parent"));
    // An event not made cancelable ignores preventDefault(), so the same listeners now give true.
    EXPECT_TRUE(child->dispatchEvent(Event("ping")));
}

TEST_F(EventTest, ListenersMayChangeListenersAndDestroyTheTarget) {
    Handle first, second;
    // In one call the listener cancels itself and the next listener, adds another, and drops every
    // reference to the target. Neither the cancelled nor the added one may run, yet the event must
    // still reach the parent, so dispatch has to keep its path alive.
    first = child->addEventListener("ping", [&] {
        first.cancel();
        second.cancel();
        handles += child->addEventListener("ping", note("added"));
        stage().removeChildren();
        parent = child = nullptr;
    });
    second = child->addEventListener("ping", note("cancelled"));
    handles += parent->addEventListener("ping", note("parent"));

    child->dispatchEvent(Event("ping", true));
    EXPECT_THAT(heard, ElementsAre("parent"));
}

TEST_F(EventTest, AnExceptionEndsItsEventAndNoOther) {
    // The throw skips the remaining listener of this event and is collected, not passed to the
    // caller. The frame listeners below are independent of each other, so the second still runs.
    handles += child->addEventListener("ping", [] { throw Error("listener", ErrorId::WrongType); });
    handles += child->addEventListener("ping", note("same event"));
    handles += onFrame([] { throw std::out_of_range("frame"); });
    handles += onFrame(note("next frame listener"));

    child->dispatchEvent(Event("ping"));
    frames();

    EXPECT_THAT(heard, ElementsAre("next frame listener"));
    const auto errors = takeUncaughtErrors();
    ASSERT_EQ(errors.size(), 2U);
    EXPECT_EQ(errors[0].id(), ErrorId::WrongType);
    EXPECT_THAT(errors[0].location(), testing::HasSubstr("EventTest.cpp on line "));
    EXPECT_EQ(errors[1].message(), "frame");
}

TEST_F(EventTest, DelayedCallsRunByTimeThenByOrderAndDieWithTheirHandles) {
    handles += delayedCall(20, note("late"));
    handles += delayedCall(10, note("first"));
    handles += delayedCall(10, note("second"));
    { const Handle dropped = delayedCall(5, note("dropped")); }
    handles += post(note("posted"));
    // Even a posted call waits for the loop and does not run inside post().
    EXPECT_TRUE(heard.empty());

    advance(19);
    EXPECT_THAT(heard, ElementsAre("posted", "first", "second"));
}

TEST_F(EventTest, TimersKeepTheirBeatButDoNotMakeUpForAStall) {
    std::vector<double> ticks;
    Timer timer(100, 4, [&] { ticks.push_back(elapsedTime()); });
    timer.start();
    // The tick due at 100 comes late at 130, but the next keeps to the beat at 200, not 230. After
    // the stall one tick comes at 5000 and the next at 5100, with none for the beats missed. The
    // fourth tick ends the timer.
    clock->now = 130;
    advance(70);
    clock->now = 5000;
    advance(1000);

    EXPECT_THAT(ticks, ElementsAre(130, 200, 5000, 5100));
    EXPECT_FALSE(timer.running());
    EXPECT_THROW(Timer(-1, 1, {}), Error);
}

TEST_F(EventTest, WhatAnEndedListenerHeldMayStartWorkAsItGoes) {
    const auto farewell = [this](void*) {
        for (int count = 0; count < 8; ++count)
            handles += post(note("farewell"));
    };
    auto button = std::make_shared<Sprite>();
    // A shared_ptr given a deleter calls it even for a null pointer, so farewell runs once, when
    // the last copy of the listener goes. It posts 8 calls, which with first and last make 10.
    handles += button->addEventListener("ping", [held = std::shared_ptr<void>(nullptr, farewell)] {});
    handles += post(note("first"));
    button.reset();
    handles += post(note("last"));
    settle();
    EXPECT_EQ(heard.size(), 10U);
}

TEST_F(EventTest, FramesFollowTheFrameRate) {
    int count = 0;
    handles += onFrame([&] { ++count; });
    advance(1000);
    EXPECT_EQ(count, 30);

    stage().setFrameRate(1);
    frames();
    stage().setFrameRate(50);
    // Frames at the slow rate were counted too, so the count starts again before the second at 50.
    count = 0;
    advance(1000);
    EXPECT_EQ(count, 50);
}

} // namespace
} // namespace runtime
