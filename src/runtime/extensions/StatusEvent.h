#pragma once

#include "runtime/core/events/Event.h"
#include "runtime/core/values/Value.h"

namespace runtime {

/// What a native extension reports by itself.
class StatusEvent : public Event {
public:
    static constexpr EventType<StatusEvent> STATUS{"status"};

    StatusEvent(std::string_view type, std::string code, std::string level, Value data)
        : Event(type), code(std::move(code)), level(std::move(level)), data(std::move(data)) {}

    std::string toString() const override {
        return describe("StatusEvent", "code=\"" + code + "\" level=\"" + level + "\"");
    }

    std::string code;
    std::string level;
    /// The fields of an SDK's event that two texts cannot carry, as a map.
    Value data;
};

} // namespace runtime
