#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/input/KeyEvent.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace runtime {

class GestureEvent;
class TextField;

/// Turns what a window reports into the events of one stage. Positions are in stage units.
class InputRouter {
public:
    explicit InputRouter(Stage& stage);

    void pointerMoved(Point position);
    void pointerPressed(Point position);
    void pointerReleased(Point position);
    void pointerLeft();
    /// Forgets the press, so that no click follows: the finger has become part of a gesture.
    void pressCancelled() { pressed_.reset(); }
    void pinched(Point position, double factor);
    void panned(Point position, Point offset);

    /// Sends the event and then does the key's default: editing, or Application::backKeyPassed().
    /// `text` is what the key types, if anything.
    void keyPressed(KeyEvent event, std::string_view text = {});
    void keyReleased(KeyEvent event);
    /// Typed, composed or pasted text, for the text field in focus.
    void textEntered(std::string_view text);

    /// The object that would be the target of a pointer event there; the stage when nothing else would.
    DisplayObjectPtr targetAt(Point position) const;
    Point pointerPosition() const { return position_; }
    bool showsHandCursor() const;
    bool showsTextCursor() const;
    /// Null when the focus is on no text field.
    std::shared_ptr<TextField> focusedField() const;

private:
    DisplayObjectPtr hovered() const;
    /// Gives the target under the pointer, after sending the events of a change.
    DisplayObjectPtr trackPointer(Point position);
    void checkHover();
    void hover(const DisplayObjectPtr& target);
    void sendGesture(GestureEvent& event, Point position);
    /// Gives false when the default was prevented.
    bool sendKey(KeyEvent& event);

    Stage& stage_;
    Point position_;
    /// The target under the pointer, followed by its ancestors.
    std::vector<std::weak_ptr<DisplayObject>> hovered_;
    std::weak_ptr<DisplayObject> pressed_;
    std::uint64_t framesAtRest_ = 0;
    /// Runs while the pointer is over the stage.
    Handle frameCheck_;
};

} // namespace runtime
