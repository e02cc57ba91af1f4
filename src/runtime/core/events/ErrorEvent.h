#pragma once

#include "runtime/core/Error.h"
#include "runtime/core/events/Event.h"

namespace runtime {

class ErrorEvent : public Event {
public:
    /// A load has failed.
    static constexpr EventType<ErrorEvent> FAILED{"error"};
    /// An exception has ended an event of a loaded module.
    static constexpr EventType<ErrorEvent> UNCAUGHT{"uncaughtError"};

    ErrorEvent(std::string_view type, Error error) : Event(type), error(std::move(error)) {}

    std::string toString() const override { return describe("ErrorEvent", "text=\"" + error.message() + "\""); }

    Error error;
};

} // namespace runtime
