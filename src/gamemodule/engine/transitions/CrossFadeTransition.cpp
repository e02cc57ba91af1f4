/*
 * Eases the clock's progress and draws the mix of both pictures with it, until
 * progressOrComplete() gives no more progress.
 */
#include "gamemodule/engine/transitions/CrossFadeTransition.h"

#include "gamemodule/engine/TransitionManager.h"

namespace gamemodule {

void CrossFadeTransition::run() {
    startClock(transitionManager().transitionTime * 1000);
    addBaseLayer(true);
}

void CrossFadeTransition::update() {
    if (const auto progress = progressOrComplete())
        drawCrossFade(cubicInterpolate(*progress));
}

} // namespace gamemodule
