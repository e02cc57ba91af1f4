#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Handle.h"

namespace runtime {

/// Ticks at a steady interval while it runs. Its callback may stop, restart or destroy it.
class Timer {
public:
    static constexpr int ENDLESS = 0;

    /// Made stopped. `interval` is in milliseconds; one that is negative or not finite throws an Error.
    Timer(double interval, int repeatCount, Callback<> onTick);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// The next tick comes a whole interval from now. Does nothing while the timer runs.
    void start();
    void stop() { nextTick_.cancel(); }
    /// Stops, and forgets the ticks so far.
    void reset();

    bool running() const { return nextTick_.active(); }
    int tickCount() const { return tickCount_; }

private:
    void scheduleTick(double time);
    void tick(double dueTime);

    double interval_;
    int repeatCount_;
    int tickCount_ = 0;
    Callback<> onTick_;
    Handle nextTick_;
};

} // namespace runtime
