/*
 * Sets up an event and prints it; subclasses reuse the common text form and append their own
 * fields.
 */
#include "runtime/core/events/Event.h"

#include "runtime/core/values/Value.h"

namespace runtime {

// The name is copied, so the caller's text may go away afterwards.
Event::Event(std::string_view type, bool bubbles, bool cancelable)
    : type_(type), bubbles_(bubbles), cancelable_(cancelable) {}

std::string Event::toString() const {
    return describe("Event");
}

std::string Event::describe(std::string_view className, std::string_view fields) const {
    // The phase appears as its number, 2 before any dispatch.
    return "[" + std::string(className) + " type=\"" + type_ + "\" bubbles=" + Value(bubbles_).toText() +
           " cancelable=" + Value(cancelable_).toText() + " eventPhase=" + std::to_string(static_cast<int>(phase_)) +
           (fields.empty() ? "" : " ") + std::string(fields) + "]";
}

} // namespace runtime
