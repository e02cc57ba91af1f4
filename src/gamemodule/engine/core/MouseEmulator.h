#pragma once

#include "gamemodule/engine/core/Latest.h"
#include "runtime/display/Sprite.h"

#include <memory>

namespace runtime {
class KeyEvent;
}

namespace gamemodule {

class EmulatedMouseClickInterface;

/// A cursor for devices without a pointer, in native game coordinates: the arrow keys move it and Enter clicks.
/// It listens to the stage's keys by itself while it is on the stage.
class MouseEmulator : public runtime::Sprite {
public:
    MouseEmulator();

    static MouseEmulator* REFERENCE() { return Latest<MouseEmulator>::find(); }
    /// Whether the config document switches the emulation on.
    static bool configured();
    /// The test that an object must pass to take an emulated click: neither it nor an ancestor is hidden or clear.
    static bool isVisible(const runtime::DisplayObject& container);
    /// Clears the emulator's activeButton, if there is an emulator and that is `target`.
    static void release(const EmulatedMouseClickInterface& target);

    double xPos() const { return cursor_.x; }
    double yPos() const { return cursor_.y; }
    runtime::Point mousePoint() const { return cursor_; }
    /// Follows the cursor, but is empty and not shown.
    const runtime::SpritePtr& cursorImage() const { return cursorImage_; }

    void keyDownHandler(const runtime::KeyEvent& event);

    /// Where Enter's click goes; whatever finds the cursor over itself claims it.
    std::weak_ptr<EmulatedMouseClickInterface> activeButton;

private:
    void setCursorPosition(runtime::Point position);

    runtime::Point cursor_;
    runtime::SpritePtr cursorImage_ = std::make_shared<runtime::Sprite>();
    Latest<MouseEmulator> latest_{*this};
    runtime::Handle keys_;
    runtime::HandleSet handles_;
};

} // namespace gamemodule
