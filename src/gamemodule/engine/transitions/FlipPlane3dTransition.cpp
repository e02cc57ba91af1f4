/*
 * Turns a single bitmap by half a circle about its horizontal middle line and swaps its pixels
 * halfway, so that it seems to have two sides.
 */
#include "gamemodule/engine/transitions/FlipPlane3dTransition.h"

#include "gamemodule/engine/TransitionManager.h"

namespace gamemodule {

using namespace runtime;

void FlipPlane3dTransition::run() {
    startClock(transitionManager().transitionTime * 1000);
    flipped_ = false;

    const auto holder = std::make_shared<Sprite>();
    holder->setY(outgoing().height() / 2.0);
    // A copy, because update() later overwrites its pixels with the incoming picture.
    face_ = holder->addChild(std::make_shared<Bitmap>(outgoing().clone()));
    // For a height of 600 the holder is at 300 and the face at -300, so the axis runs through the
    // middle.
    face_->setY(-holder->y());
    addLayer(holder);
}

void FlipPlane3dTransition::update() {
    const auto progress = progressOrComplete();
    if (!progress)
        return;

    const double share = cubicInterpolate(*progress);
    // Past 90 degrees the front has just turned away; flipped_ keeps the swap to one time.
    if (share > 0.5 && !flipped_) {
        flipped_ = true;
        face_->picture()->copyPixels(incoming(), incoming().rect(), {});
        // Mirrored, so that it is the right way up when seen from behind.
        face_->setScale(1, -1);
        // The mirrored face extends upwards from its y, so it must start at 300 instead of -300 to
        // cover the same area.
        face_->setY(-face_->y());
    }
    face_->parent()->setRotationX(180 * share);
}

void FlipPlane3dTransition::stop() {
    TransitionBase::stop();
    face_.reset();
}

} // namespace gamemodule
