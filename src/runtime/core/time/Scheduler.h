#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Handle.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace runtime {

class Clock;

/// The steps of one frame, in their order.
enum class FramePhase { Animate, Update, Paint };

/// Orders everything that happens by the clock: delayed calls and frames. Whoever drives the application calls
/// runDue() when nextDue() has come.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock);

    /// Calls that are due at the same time run in the order in which they were made.
    Handle callAt(double time, Callback<> callback);
    Handle onFrame(FramePhase phase, Callback<> callback);
    /// For clean-up that must not happen under running code.
    void afterEvent(std::function<void()> cleanUp);

    /// In frames a second, held between 0.01 and 1000.
    double frameRate() const { return frameRate_; }
    void setFrameRate(double framesPerSecond);

    /// Runs the calls that are due and then the frame, if that is due. What they schedule waits for the next run.
    void runDue();
    void runCleanUps();
    double nextDue() const;
    /// Told whenever nextDue() may have moved closer.
    void setWakeListener(std::function<void()> listener) { wakeListener_ = std::move(listener); }

private:
    struct Task;

    void runCalls(double now);
    void runFrame();
    void wake() const;

    const Clock& clock_;
    double frameRate_ = 30;
    double nextFrame_;
    std::multimap<double, std::weak_ptr<Task>> calls_;
    std::array<std::vector<std::weak_ptr<Task>>, 3> frameTasks_;
    std::vector<std::function<void()>> cleanUps_;
    std::function<void()> wakeListener_;
};

/// Runs `callback` once, `delay` milliseconds from now. A delay that is negative or NaN counts as 0.
Handle delayedCall(double delay, Callback<> callback);
/// Runs `callback` as a later event.
Handle post(Callback<> callback);
/// Runs `callback` on every frame from the next one on, after the tweens and before the painting.
Handle onFrame(Callback<> callback);

} // namespace runtime
