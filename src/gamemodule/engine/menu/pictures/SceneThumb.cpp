/*
 * Turns a scene's picture into a button that starts the game at that scene. receiveBitmapData()
 * must come first: it stores the size that constrain() divides by and chooses between enable() and
 * disable(). Real pointer events arrive through listeners, while an emulated cursor is polled on
 * each frame and clicks through registerClick(); both ways end in the same mouseIn(), mouseOut()
 * and mouseClick(). One overlay above the picture serves as the lock cover and as the highlight.
 */
#include "gamemodule/engine/menu/pictures/SceneThumb.h"

#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/core/ActionManager.h"
#include "gamemodule/engine/core/MouseEmulator.h"
#include "runtime/core/time/Scheduler.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/input/PointerEvent.h"

#include <algorithm>

namespace gamemodule {

using namespace runtime;

namespace {

constexpr SolidFill LOCK_COVER{0x000000, 0.95};
constexpr SolidFill HIGHLIGHT{0xFFFFFF, 0.5};

} // namespace

SceneThumb::SceneThumb(int scene) : myID_(scene) {
    if (MouseEmulator::configured())
        frames_ = onFrame([this] { followEmulatedCursor(); });
}

void SceneThumb::receiveBitmapData(PicturePtr picture) {
    myWidth_ = picture->width();
    myHeight_ = picture->height();
    addChild(std::make_shared<Bitmap>(std::move(picture)));
    addChild(overlay_);

    // A highest scene of 3 unlocks 0 to 3. Because the test is negated, a comparison that fails,
    // as one with NaN does, leaves the scene locked.
    locked_ = !(myID_ <= GameState::vars().highestSceneReached);
    if (locked_)
        disable();
    else
        enable();
}

void SceneThumb::constrain(double maxWidth, double maxHeight) {
    // The smaller ratio keeps the proportions: 400 by 300 in a cell of 100 by 150 gives min(0.25,
    // 0.5) = 0.25.
    setScale(std::min(maxWidth / myWidth_, maxHeight / myHeight_));
}

void SceneThumb::enable() {
    active_ = true;
    setButtonMode(true);
    // Without this, a second enable() would add the listeners twice and one click would start the
    // game twice.
    pointerListeners_.clear();
    pointerListeners_ += addEventListener(PointerEvent::CLICK, [this] { mouseClick(); });
    pointerListeners_ += addEventListener(PointerEvent::ROLL_OVER, [this] { mouseIn(); });
    pointerListeners_ += addEventListener(PointerEvent::ROLL_OUT, [this] { mouseOut(); });
}

void SceneThumb::disable() {
    active_ = false;
    setButtonMode(false);
    pointerListeners_.clear();
    fillOverlay(LOCK_COVER);
}

void SceneThumb::dispose() {
    frames_.cancel();
    pointerListeners_.clear();
    MouseEmulator::release(*this);
}

bool SceneThumb::registerClick(double, double) {
    if (!isVisible(*this) || locked_)
        return false;
    // The actions may drop the other references to this thumbnail, so this one holds it until
    // mouseClick() has returned.
    const auto keepAlive = shared();
    mouseClick();
    return true;
}

bool SceneThumb::isVisible(const DisplayObject& container) {
    return MouseEmulator::isVisible(container);
}

void SceneThumb::mouseIn() {
    // Leaves mouseIsOver_ false on a locked scene, so followEmulatedCursor() does not call
    // mouseOut(), which would wipe the lock cover.
    if (!active_)
        return;
    mouseIsOver_ = true;
    fillOverlay(HIGHLIGHT);
}

void SceneThumb::mouseOut() {
    mouseIsOver_ = false;
    overlay_->graphics().clear();
}

void SceneThumb::mouseClick() {
    GameState::set("derorResetScore", true);
    ActionManager::doAction("newGame");
    // Follows "newGame" so that the chosen scene is applied to the game just started; scene 4
    // sends "setScene,4".
    ActionManager::doAction("setScene," + std::to_string(myID_));
    ActionManager::doAction("setVar,mouseEmulatedMoveAmount,25");
}

void SceneThumb::fillOverlay(SolidFill fill) {
    overlay_->graphics().clear();
    // The size is that of the unscaled picture, since the overlay is a child and shrinks along
    // with it.
    overlay_->graphics().fillRect({0, 0, myWidth_, myHeight_}, fill);
}

void SceneThumb::followEmulatedCursor() {
    auto* const emulator = MouseEmulator::REFERENCE();
    // A thumbnail that found no cell has no place on the screen, and must not claim the top-left corner.
    if (!emulator || !parent() || boundsIn(*emulator).contains(emulator->mousePoint()) == mouseIsOver_)
        return;

    // Reached only when the cursor has crossed the edge, so the old state tells whether it left or
    // entered.
    if (mouseIsOver_) {
        MouseEmulator::release(*this);
        mouseOut();
    } else {
        emulator->activeButton = std::static_pointer_cast<SceneThumb>(shared());
        mouseIn();
    }
}

} // namespace gamemodule
