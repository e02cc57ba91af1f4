#pragma once

#include "wrapper/ui/ICommand.h"

namespace runtime {
class DisplayObject;
}

namespace wrapper {

/// Turns a child of a loaded movie into a button.
class StageButtonAdapter {
public:
    /// From now on, and for as long as the button lives, a tap runs the command and goes no further. Does nothing to a
    /// button that already listens for taps.
    static void bind(runtime::DisplayObject& button, CommandPtr command);
};

} // namespace wrapper
