#include "gamemodule/engine/transitions/RippleTransition.h"

#include "gamemodule/engine/TransitionManager.h"
#include "runtime/core/Random.h"

#include <algorithm>

namespace gamemodule {

using namespace runtime;

namespace {

constexpr double STRENGTH = 50;
constexpr int RESOLUTION_DIVISOR = 16;
constexpr double SHOWER_END = 0.1;
constexpr double SHOWER_DROP_SIZE = 50;
constexpr double POINTER_DROP_SIZE = 30;
constexpr double CALMING_START = 0.75;

} // namespace

void RippleTransition::run() {
    startClock(transitionManager().transitionTime * 4000);
    water_ = std::make_shared<WaterRipple>(addBaseLayer(false), STRENGTH, RESOLUTION_DIVISOR);
    base().copyPixels(incoming(), incoming().rect(), {});
}

void RippleTransition::update() {
    // At the end the ripple goes only after the manager has completed. Its completion handlers may already have run
    // this transition again, with a ripple of its own.
    const std::shared_ptr<WaterRipple> water = water_;
    const auto progress = progressOrComplete();
    if (!progress)
        return;

    if (*progress < SHOWER_END)
        water_->drop({randomBetween(0, base().width()), randomBetween(0, base().height())}, SHOWER_DROP_SIZE, 1);
    water_->drop(transitionManager().pointerPosition(), POINTER_DROP_SIZE, 1);
    if (*progress > CALMING_START)
        water_->setPresence(std::max(1 - (*progress - 0.65) * 4, 0.0));
    drawCrossFade(cubicInterpolate(*progress));
}

void RippleTransition::stop() {
    TransitionBase::stop();
    water_.reset();
}

} // namespace gamemodule
