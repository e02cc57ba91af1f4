/*
 * Paints black and then one of the two pictures over it, with an opacity that falls to zero
 * halfway and rises again.
 */
#include "gamemodule/engine/transitions/FadeToBlackTransition.h"

#include "gamemodule/engine/TransitionManager.h"

#include <cmath>

namespace gamemodule {

void FadeToBlackTransition::run() {
    startClock(transitionManager().transitionTime * 1000);
    addBaseLayer(false);
}

void FadeToBlackTransition::update() {
    const auto progress = progressOrComplete();
    if (!progress)
        return;

    const double share = cubicInterpolate(*progress);
    base().fillRect(base().rect(), 0xFF000000);
    // A share of 0.25 draws the outgoing picture at 0.5, and 0.75 the incoming one at 0.5.
    base().draw(share < 0.5 ? outgoing() : incoming(), {.alpha = std::abs(1 - 2 * share)});
}

} // namespace gamemodule
