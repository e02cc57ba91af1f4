/*
 * Builds a picture from its XML element and plays its effects as tweens on alpha, tint, glow and
 * saturation. A ghost's fades are steered by `animationState_`, which animate() reads at each tick
 * and the tweens' completion callbacks move on. showHint() and found() share lightUp(), which
 * stops a flashing first; that is why `flashing_` has a handle apart from `tweens_`.
 */
#include "gamemodule/engine/hiddenObject/HiddenObjectItem.h"

#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/assets/AssetLibrary.h"
#include "runtime/core/Random.h"
#include "runtime/tween/Tracks.h"

namespace gamemodule {

using namespace runtime;

namespace {

constexpr Tint WHITE{0xFFFFFF, 1};
constexpr Tint BLACK{0x000000, 1};
constexpr GlowFilter HALO{.color = 0xFFFFFF, .blurX = 5, .blurY = 5};

// A ghost's chances at each tick.
constexpr double VANISH_CHANCE = 0.02;
constexpr double APPEAR_CHANCE = 0.01;

bool colorMode() {
    return GameState::vars().colorMode == "true";
}

} // namespace

// The element is moved into `myData` first, so the other members read `myData`, not `element`.
// This relies on their order of declaration in the class.
HiddenObjectItem::HiddenObjectItem(XmlElement element)
    : myData(std::move(element)), type(itemType(myData)), groupName(trim(myData.attribute("group"))),
      myBitmap(addChild(std::make_shared<Bitmap>(AssetLibrary::getBitmap(myData.attribute("source"))))) {
    setPosition(myData.number("x"), myData.number("y"));
    if (colorMode()) {
        colored_ = false;
        myBitmap->setSaturation(0);
    }
    if (type == ItemType::Ghost) {
        animationState_ = AnimationState::Invisible;
        setAlpha(0);
    }
}

void HiddenObjectItem::fadeIn(double delaySeconds) {
    setAlpha(0);
    tweens_ += tween(alphaTo(*this, 1), {.seconds = FADE_IN_SECONDS, .delaySeconds = delaySeconds, .alongside = true});
}

// A fade starts only from Normal or Invisible, so ticks during a fade change nothing. With a
// chance of 0.01 per tick, a ghost stays invisible for 100 ticks on average.
void HiddenObjectItem::animate() {
    if (type != ItemType::Ghost)
        return;
    const auto becomes = [this](AnimationState state) { return [this, state] { animationState_ = state; }; };

    if (animationState_ == AnimationState::Normal && randomFraction() < VANISH_CHANCE) {
        animationState_ = AnimationState::FadeOut;
        tweens_ +=
            tween(alphaTo(*this, 0.1),
                  {.seconds = 3, .easing = Easing::BounceInOut, .onComplete = becomes(AnimationState::Invisible)});
    } else if (animationState_ == AnimationState::Invisible && randomFraction() < APPEAR_CHANCE) {
        animationState_ = AnimationState::FadeIn;
        tweens_ += tween(alphaTo(*this, 0.6), {.seconds = 1});
        // Waits out the first tween: alpha reaches 0.6 after one second and 0.9 after three, when
        // the ghost counts as Normal again.
        tweens_ += tween(alphaTo(*this, 0.9), {.seconds = 2,
                                               .delaySeconds = 1,
                                               .easing = Easing::BounceInOut,
                                               .onComplete = becomes(AnimationState::Normal)});
    }
}

void HiddenObjectItem::found() {
    active = false;
    wasFound = true;
    if (colorMode())
        return colorItem();

    lightUp();
    // The white flash takes 0.5 seconds; the fade runs from 0.75 to 1.25, and then the picture is
    // hidden.
    tweens_ +=
        tween(alphaTo(*this, 0),
              {.seconds = 0.5, .delaySeconds = 0.75, .alongside = true, .onComplete = [this] { setVisible(false); }});
}

void HiddenObjectItem::showHint() {
    lightUp();
    // The delay outlasts the half second of lightUp(), so the picture is fully white before it
    // begins to pulse towards black.
    flashing_ = tween(tintTo(*this, BLACK),
                      {.seconds = 1, .delaySeconds = 1, .repeat = TweenOptions::ENDLESS, .alongside = true});
}

void HiddenObjectItem::colorItem() {
    // Outside colour mode `colored_` is true from the start, so nothing happens there.
    if (colored_)
        return;
    colored_ = true;
    tweens_ += tween(saturationTo(*myBitmap, 1), {.seconds = 1});
}

void HiddenObjectItem::lightUp() {
    // The white tint would replace a flashing that runs, but not one that still waits for its start.
    flashing_.cancel();
    tweens_ += tween(tintTo(*this, WHITE), {.seconds = 0.5});
    tweens_ += tween(glowTo(*this, HALO), {.seconds = 0.5, .alongside = true});
}

} // namespace gamemodule
