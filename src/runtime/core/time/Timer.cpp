#include "runtime/core/time/Timer.h"

#include "runtime/core/Error.h"
#include "runtime/core/time/Clock.h"
#include "runtime/core/time/Scheduler.h"
#include "runtime/system/Application.h"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

/// Keeps a repeating timer of no length from taking the whole event thread.
constexpr double SHORTEST_REPEAT = 1;

} // namespace

Timer::Timer(double interval, int repeatCount, Callback<> onTick)
    : interval_(interval), repeatCount_(repeatCount), onTick_(std::move(onTick)) {
    if (!std::isfinite(interval) || interval < 0)
        throw Error("The timer's interval is out of range", ErrorId::InvalidArgument);
}

void Timer::start() {
    if (!running())
        scheduleTick(elapsedTime() + interval_);
}

void Timer::reset() {
    stop();
    tickCount_ = 0;
}

void Timer::scheduleTick(double time) {
    nextTick_ = Application::current().scheduler().callAt(time, [this, time] { tick(time); });
}

void Timer::tick(double dueTime) {
    ++tickCount_;
    if (repeatCount_ == ENDLESS || tickCount_ < repeatCount_) {
        // Counted from when this tick was due, so that lateness does not add up; a long stall is not made up for.
        const double interval = std::max(interval_, SHORTEST_REPEAT);
        const double now = elapsedTime();
        scheduleTick(dueTime + interval > now ? dueTime + interval : now + interval);
    }
    onTick_();
}

} // namespace runtime
