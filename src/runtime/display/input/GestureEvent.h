#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/events/Event.h"

namespace runtime {

/// One step of a two-finger gesture, sent to the object under it while Stage::gesturesEnabled(). Bubbles.
class GestureEvent : public Event {
public:
    static constexpr EventType<GestureEvent> ZOOM{"gestureZoom"};
    static constexpr EventType<GestureEvent> PAN{"gesturePan"};

    explicit GestureEvent(std::string_view type) : Event(type, true) {}

    Point stagePosition;
    /// The change since the step before: factors, and an offset in stage units.
    double scaleX = 1;
    double scaleY = 1;
    Point offset;
};

} // namespace runtime
