#include "runtime/tween/Tracks.h"
#include "support/AppTest.h"

namespace runtime {
namespace {

struct TweenTest : support::AppTest {
    Sprite sprite;
    int completions = 0;
    Callback<> count = [this] { ++completions; };
    HandleSet tweens;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
    double number = 0;
    int steps = 0;
    tweens += tween(
        numberTo(number, 20),
        {.seconds = 1, .delaySeconds = 0.5, .easing = Easing::Linear, .onStep = [&] { ++steps; }, .onComplete = count});
    number = 10;
    advance(1000);
    EXPECT_NEAR(number, 15, 1e-6);
    advance(500);
    EXPECT_EQ(number, 20);
    EXPECT_EQ(completions, 1);
    advance(500);
    EXPECT_EQ(steps, 31);
}

TEST_F(TweenTest, ReplacesOnlyTheSamePropertyAndOnlyWhenItStarts) {
    tweens += tween(xTo(sprite, 100), {.seconds = 2, .easing = Easing::Linear, .onComplete = count});
    tweens += tween(yTo(sprite, 100), {.seconds = 2});
    tweens += tween(yTo(sprite, 7), {.seconds = 0.5, .alongside = true});
    tweens += tween(xTo(sprite, 0), {.seconds = 0.5, .delaySeconds = 1});

    advance(1000);
    EXPECT_NEAR(sprite.x(), 50, 1e-6);
    advance(2000);
    EXPECT_EQ(sprite.x(), 0);
    EXPECT_EQ(sprite.y(), 100);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, RepeatsFromTheSameStartUntilItIsReplaced) {
    sprite.setTint({0xFFFFFF, 1});
    tweens += tween(tintTo(sprite, {0x000000, 1}), {.easing = Easing::Linear, .repeat = TweenOptions::ENDLESS});
    advance(7200);
    EXPECT_EQ(sprite.tint().color, 0xCCCCCCU);

    tweens += tween(tintTo(sprite, {0xFF0000, 1}), {.seconds = 0.1});
    advance(3000);
    EXPECT_EQ(sprite.tint(), (Tint{0xFF0000, 1}));
}

TEST_F(TweenTest, ItsCompletionMayDestroyItsOwner) {
    struct Owner {
        Sprite sprite;
        Handle glow;
    };
    auto owner = std::make_unique<Owner>();
    owner->glow = tween(glowTo(owner->sprite, {}), {.onComplete = [&] { owner.reset(); }});
    advance(500);
    EXPECT_EQ(owner->sprite.filters().size(), 1U);
    advance(1000);
    EXPECT_FALSE(owner);
}

} // namespace
} // namespace runtime
