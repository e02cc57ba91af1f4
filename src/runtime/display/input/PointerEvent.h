#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/events/Event.h"

namespace runtime {

/// The mouse's main button or a single finger. All but ROLL_OVER and ROLL_OUT bubble.
class PointerEvent : public Event {
public:
    static constexpr EventType<PointerEvent> PRESS{"pointerPress"};
    /// Goes to the object under the pointer, wherever the press began.
    static constexpr EventType<PointerEvent> RELEASE{"pointerRelease"};
    /// Follows a RELEASE over the object that took the PRESS.
    static constexpr EventType<PointerEvent> CLICK{"click"};
    static constexpr EventType<PointerEvent> MOVE{"pointerMove"};
    /// The target under the pointer has changed, also because the display changed beneath a resting pointer.
    static constexpr EventType<PointerEvent> OVER{"pointerOver"};
    static constexpr EventType<PointerEvent> OUT{"pointerOut"};
    /// The pointer has entered or left an object with all its descendants.
    static constexpr EventType<PointerEvent> ROLL_OVER{"rollOver"};
    static constexpr EventType<PointerEvent> ROLL_OUT{"rollOut"};

    PointerEvent(std::string_view type, Point stagePosition)
        : Event(type, type != ROLL_OVER.name && type != ROLL_OUT.name, true), stagePosition(stagePosition) {}

    /// DisplayObject::globalToLocal gives it in an object's coordinates.
    Point stagePosition;
};

} // namespace runtime
