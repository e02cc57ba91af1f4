/*
 * Attaches a command to a button's tap. The listener owns a share of the command, and its handle
 * is detached because nobody here keeps it.
 */
#include "wrapper/ui/StageButtonAdapter.h"

#include "runtime/display/DisplayObject.h"
#include "runtime/display/input/PointerEvent.h"

namespace wrapper {

using namespace runtime;

void StageButtonAdapter::bind(DisplayObject& button, CommandPtr command) {
    if (button.hasEventListener(PointerEvent::CLICK))
        return;
    const auto onTap = [command = std::move(command)](PointerEvent& tap) {
        command->execute();
        tap.preventDefault();
        tap.stopImmediatePropagation();
    };
    button.addEventListener(PointerEvent::CLICK, onTap).detach();
}

} // namespace wrapper
