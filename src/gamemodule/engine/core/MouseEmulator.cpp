/*
 * Moves a cursor from key presses or from the action "setCursorPosition", and passes Enter to
 * whichever target has claimed activeButton. Both ways of moving end in setCursorPosition(), which
 * keeps the stored point and the cursor image together. The constructor ties the key listener to
 * the stage: it begins when the emulator is added and is cancelled when it is removed.
 */
#include "gamemodule/engine/core/MouseEmulator.h"

#include "gamemodule/engine/EmulatedMouseClickInterface.h"
#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/core/ActionManager.h"
#include "gamemodule/engine/playerUnique/DataXML.h"
#include "runtime/display/Stage.h"
#include "runtime/display/input/KeyEvent.h"

namespace gamemodule {

using namespace runtime;

namespace {

// The distance of one key press while the game variable mouseEmulatedMoveAmount is not set.
constexpr double DEFAULT_STEP = 25;

/// One axis of a key press: a step that ends outside 0 to `limit` is taken back.
double stepWithin(double position, int direction, double step, double limit) {
    // The cursor stops short of an edge and is not moved onto it: from 10, a step of 25 to the
    // left gives -15 and then 10 again.
    if (direction != 0)
        position += direction * step;
    // Both checks also run without a direction, so a cursor that the action placed outside returns
    // by one step with each key press: -30 becomes -5, then 20.
    if (position < 0)
        position += step;
    if (position > limit)
        position -= step;
    return position;
}

} // namespace

MouseEmulator::MouseEmulator() {
    // The handler captures this, and handles_ ends the registration along with the emulator.
    handles_ += ActionManager::registerAction("setCursorPosition", [this](const std::string& x, const std::string& y) {
        setCursorPosition({toNumber(x), toNumber(y)});
    });
    handles_ += addEventListener(ADDED_TO_STAGE, [this] {
        keys_ = stage()->addEventListener(KeyEvent::DOWN, [this](KeyEvent& event) { keyDownHandler(event); });
    });
    handles_ += addEventListener(REMOVED_FROM_STAGE, [this] { keys_.cancel(); });
}

bool MouseEmulator::configured() {
    return DataXML::isEnabled("mouseEmulation");
}

bool MouseEmulator::isVisible(const DisplayObject& container) {
    // Alpha and visibility are tested at each level up to the root, because a hidden parent hides
    // its children whatever their own settings are.
    for (const DisplayObject* object = &container; object; object = object->parent()) {
        if (!object->visible() || object->alpha() == 0)
            return false;
    }
    return true;
}

void MouseEmulator::release(const EmulatedMouseClickInterface& target) {
    // Comparing the address leaves a claim alone that another target has made in the meantime.
    if (auto* const emulator = REFERENCE(); emulator && emulator->activeButton.lock().get() == &target)
        emulator->activeButton.reset();
}

void MouseEmulator::keyDownHandler(const KeyEvent& event) {
    const Value amount = GameState::get("mouseEmulatedMoveAmount");
    const double step = amount.isNothing() ? DEFAULT_STEP : amount.toNumber();
    const int key = event.keyCode;
    // The comparisons count as 1 or 0, so right gives 1, left -1 and any other key 0. Down is
    // positive, as y grows downwards.
    const int right = (key == Key::RIGHT) - (key == Key::LEFT);
    const int down = (key == Key::DOWN) - (key == Key::UP);
    setCursorPosition({stepWithin(cursor_.x, right, step, GameState::vars().nativeGameWidth),
                       stepWithin(cursor_.y, down, step, GameState::vars().nativeGameHeight)});

    // Holding a shared pointer keeps the target alive through registerClick(), even if the click
    // makes it give up its claim.
    if (const auto target = activeButton.lock(); target && key == Key::ENTER)
        target->registerClick(cursor_.x, cursor_.y);
}

void MouseEmulator::setCursorPosition(Point position) {
    cursor_ = position;
    cursorImage_->setPosition(position.x, position.y);
}

} // namespace gamemodule
