#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/input/KeyEvent.h"

#include <string_view>

namespace runtime {

/// Turns what a window reports into the events of one stage. Positions are in stage units.
class InputRouter {
public:
    explicit InputRouter(Stage& stage);

    void pointerMoved(Point position);
    void pointerPressed(Point position);
    void pointerReleased(Point position);
    void pointerLeft();
    void pinched(Point position, double factor);
    void panned(Point position, Point offset);

    /// Sends the event and then does the key's default: editing, or Application::backKeyPassed().
    void keyPressed(KeyEvent event);
    void keyReleased(KeyEvent event);
    /// Typed, composed or pasted text, for the text field in focus.
    void textEntered(std::string_view text);

    /// The object that would be the target of a pointer event there; the stage when nothing else would.
    DisplayObjectPtr targetAt(Point position) const;
    Point pointerPosition() const;
    bool showsHandCursor() const;

private:
    Stage& stage_;
};

} // namespace runtime
