/*
 * Slides both halves of the picture left at the same time. run() builds one strip per half, and
 * update() copies a moving window of each strip onto base(), so the pictures themselves are read
 * only once per run.
 */
#include "gamemodule/engine/transitions/SlideLeftSplitTransition.h"

namespace gamemodule {

using namespace runtime;

namespace {

constexpr double LENGTH = 2000;
constexpr double SEAM = 2;

/// The part of a picture that one half shows, when it begins at `x`.
Rect window(const Picture& picture, double x) {
    return {x, 0, (picture.width() - SEAM) / 2, picture.rect().height};
}

double rightHalfX(const Picture& picture) {
    return (picture.width() + SEAM) / 2;
}

/// How far a half slides.
double travel(const Picture& picture) {
    // This is also where makeStrip() puts the incoming part, so the slide ends exactly on it. At a
    // width of 800 a half is 399 wide and travels 398, and the last frame shows strip columns 398
    // to 796.
    return picture.width() / 2.0 - SEAM;
}

} // namespace

void SlideLeftSplitTransition::run() {
    startClock(LENGTH);
    addBaseLayer(false);

    const auto makeStrip = [this](double x) {
        const PicturePtr strip = outgoing().clone();
        strip->copyPixels(outgoing(), window(*strip, x), {0, 0});
        strip->copyPixels(incoming(), window(*strip, x), {travel(*strip), 0});
        return strip;
    };
    leftStrip_ = makeStrip(0);
    rightStrip_ = makeStrip(rightHalfX(base()));
}

void SlideLeftSplitTransition::update() {
    const auto progress = progressOrComplete();
    if (!progress)
        return;

    const Rect shown = window(base(), cubicInterpolate(*progress) * travel(base()));
    // The two copies leave the seam's columns untouched, and without the fill these would keep the
    // outgoing picture.
    base().fillRect(base().rect(), 0xFF000000);
    base().copyPixels(*leftStrip_, shown, {0, 0}, true);
    base().copyPixels(*rightStrip_, shown, {rightHalfX(base()), 0}, true);
}

void SlideLeftSplitTransition::stop() {
    TransitionBase::stop();
    leftStrip_ = rightStrip_ = nullptr;
}

} // namespace gamemodule
