/*
 * Keeps delayed calls ordered by due time, frame tasks in one list for each phase and clean-ups in
 * a queue, and runs them from runDue(). One run empties the clean-up queue, runs the calls that
 * are due and then at most one frame, and empties the queue again after each callback. Calls and
 * frame tasks are held by weak pointer, so whoever keeps a task alive decides how long it can run:
 * an expired or inactive one is skipped.
 */
#include "runtime/core/time/Scheduler.h"

#include "runtime/core/time/Clock.h"
#include "runtime/system/Application.h"

#include <algorithm>
#include <cmath>

namespace runtime {

struct Scheduler::Task : Registration {
    explicit Task(Callback<> callback) : callback(std::move(callback)) {}

    Callback<> callback;
};

Scheduler::Scheduler(const Clock& clock) : clock_(clock), nextFrame_(clock.elapsed() + 1000 / frameRate_) {}

Handle Scheduler::callAt(double time, Callback<> callback) {
    const auto task = std::make_shared<Task>(std::move(callback));
    calls_.emplace(time, task);
    wake();
    return Handle(task);
}

Handle Scheduler::onFrame(FramePhase phase, Callback<> callback) {
    const auto task = std::make_shared<Task>(std::move(callback));
    frameTasks_[static_cast<std::size_t>(phase)].push_back(task);
    return Handle(task);
}

void Scheduler::afterEvent(std::function<void()> cleanUp) {
    cleanUps_.push_back(std::move(cleanUp));
    wake();
}

void Scheduler::setFrameRate(double framesPerSecond) {
    if (std::isnan(framesPerSecond))
        return;
    frameRate_ = std::clamp(framesPerSecond, 0.01, 1000.0);
    // The earlier time wins, so a frame already promised is not put off: going from 0.01 to 50
    // frames a second brings the next one to at most 20 ms from now, while slowing down leaves it
    // where it was.
    nextFrame_ = std::min(nextFrame_, clock_.elapsed() + 1000 / frameRate_);
    wake();
}

void Scheduler::runDue() {
    runCleanUps();
    const double now = clock_.elapsed();
    runCalls(now);
    if (now < nextFrame_)
        return;

    // Frames keep their beat through small delays; those missed in a long stall are dropped.
    const double interval = 1000 / frameRate_;
    // With an interval of 20 and a frame due at 100, running at 105 sets the next to 120, but
    // running at 150 sets it to 170. This is set before the frame runs, so that a task calling
    // setFrameRate() can still bring it closer.
    nextFrame_ = nextFrame_ + interval > now ? nextFrame_ + interval : now + interval;
    runFrame();
}

void Scheduler::runCleanUps() {
    while (!cleanUps_.empty()) {
        // The queue is emptied before its entries run, so a clean-up may add others without
        // disturbing this loop; the outer loop then picks those up.
        for (const auto& cleanUp : std::exchange(cleanUps_, {}))
            cleanUp();
    }
}

double Scheduler::nextDue() const {
    if (!cleanUps_.empty())
        return clock_.elapsed();
    return calls_.empty() ? nextFrame_ : std::min(nextFrame_, calls_.begin()->first);
}

void Scheduler::runCalls(double now) {
    std::vector<std::weak_ptr<Task>> due;
    // All due calls are taken out before the first one runs, so a callback that schedules a call
    // for now cannot keep this run going forever.
    while (!calls_.empty() && calls_.begin()->first <= now)
        due.push_back(calls_.extract(calls_.begin()).mapped());

    for (const auto& entry : due) {
        // Checked just before each call, as an earlier callback in this run may have ended this
        // task.
        if (const auto task = entry.lock(); task && task->active()) {
            task->finish();
            // Moving the callback out frees what it captured right after the call, even if the
            // task itself lives on.
            std::exchange(task->callback, nullptr)();
        }
        runCleanUps();
    }
}

void Scheduler::runFrame() {
    for (auto& tasks : frameTasks_) {
        // Expired entries are dropped here, before the loop, as erasing during it would shift the
        // indices.
        std::erase_if(tasks, [](const auto& entry) { return entry.expired(); });
        // By index, and only up to the present end: a task may add others.
        for (std::size_t index = 0, end = tasks.size(); index < end; ++index) {
            if (const auto task = tasks[index].lock(); task && task->active())
                task->callback();
            runCleanUps();
        }
    }
}

void Scheduler::wake() const {
    if (wakeListener_)
        wakeListener_();
}

Handle delayedCall(double delay, Callback<> callback) {
    return Application::current().scheduler().callAt(elapsedTime() + (delay > 0 ? delay : 0), std::move(callback));
}

Handle post(Callback<> callback) {
    return delayedCall(0, std::move(callback));
}

Handle onFrame(Callback<> callback) {
    return Application::current().scheduler().onFrame(FramePhase::Update, std::move(callback));
}

} // namespace runtime
