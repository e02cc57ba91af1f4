#pragma once

#include "runtime/core/Handle.h"
#include "runtime/xml/XmlElement.h"

namespace gamemodule {

/// Runs the actions of a `timer` element after its delay, once or repeatedly. Its own action may destroy it.
class TimerItem {
public:
    /// Starts at once. A `time` that is no number of zero or more milliseconds never fires.
    explicit TimerItem(runtime::XmlElement timer);
    TimerItem(const TimerItem&) = delete;
    TimerItem& operator=(const TimerItem&) = delete;

    void destroy() { nextFiring_.cancel(); }

private:
    void fire();

    runtime::XmlElement timer_;
    runtime::Handle nextFiring_;
};

} // namespace gamemodule
