/*
 * Keeps the clock and the layers of one run for the transitions derived from it. A run starts the
 * clock and adds its layers, each update asks progressOrComplete() how far it has come, and stop()
 * takes the layers off again. The manager must be set first, because the pictures are read through
 * it.
 */
#include "gamemodule/engine/transitions/core/TransitionBase.h"

#include "gamemodule/engine/TransitionManager.h"
#include "runtime/core/time/Clock.h"
#include "runtime/tween/Tween.h"

namespace gamemodule {

using namespace runtime;

void TransitionBase::stop() {
    for (const auto& layer : layers_)
        layer->removeFromParent();
    layers_.clear();
    base_.reset();
}

double TransitionBase::cubicInterpolate(double t) {
    return ease(Easing::CubicInOut, t);
}

double TransitionBase::quadInterpolate(double t) {
    return ease(Easing::QuadInOut, t);
}

const Picture& TransitionBase::outgoing() const {
    return *manager_->bitmap1;
}

const Picture& TransitionBase::incoming() const {
    return *manager_->bitmap2;
}

void TransitionBase::startClock(double length) {
    startTime_ = elapsedTime();
    length_ = toInt(length);
}

// A length of 0 completes on the first call and is never divided by. Of 2000 ms, 500 give 0.25,
// and exactly 2000 still give 1. On an empty result the caller must return without drawing, as the
// run may already be stopped and base() gone.
std::optional<double> TransitionBase::progressOrComplete() {
    const double time = elapsedTime() - startTime_;
    if (length_ > 0 && time <= length_)
        return time / length_;
    manager_->complete();
    return std::nullopt;
}

void TransitionBase::addLayer(DisplayObjectPtr layer) {
    layers_.push_back(manager_->addChild(std::move(layer)));
}

std::shared_ptr<Bitmap> TransitionBase::addBaseLayer(bool smoothing) {
    base_ = outgoing().clone();
    const auto layer = std::make_shared<Bitmap>(base_, smoothing);
    addLayer(layer);
    return layer;
}

void TransitionBase::drawCrossFade(double share) const {
    // Laid down afresh for every frame, so that the fades do not add up. A share of 0.25 then
    // draws the outgoing picture at alpha 0.75.
    base_->copyPixels(incoming(), incoming().rect(), {});
    base_->draw(outgoing(), {.alpha = 1 - share});
}

} // namespace gamemodule
