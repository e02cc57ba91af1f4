#include "gamemodule/engine/menu/TimerItem.h"

#include "gamemodule/engine/core/ActionManager.h"
#include "runtime/core/time/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace gamemodule {

using namespace runtime;

namespace {

/// Milliseconds; a timer that repeated without a pause would keep the event loop spinning.
constexpr double SHORTEST_REPEAT = 1;

} // namespace

TimerItem::TimerItem(XmlElement timer) : timer_(std::move(timer)) {
    const double delay = timer_.number("time");
    if (std::isfinite(delay) && delay >= 0)
        nextFiring_ = delayedCall(delay, [this] { fire(); });
}

void TimerItem::fire() {
    if (timer_.attribute("repeat") == "true")
        nextFiring_ = delayedCall(std::max(timer_.number("time"), SHORTEST_REPEAT), [this] { fire(); });

    // A copy, because the second action runs even when the first has destroyed this object.
    const XmlElement timer = timer_;
    ActionManager::doAction(timer.attribute("action"));
    if (timer.has("action2"))
        ActionManager::doAction(timer.attribute("action2"));
}

} // namespace gamemodule
