/*
 * Moves properties over time: each tween is called in the Animate phase of every frame, works out
 * from the clock how far it has come, and passes the eased share to its track. startIfDue() begins
 * a tween, either straight from tween() or on the first frame after its delay, and there it ends
 * its rivals and reads the start value. Times are kept in milliseconds, while the options give
 * seconds. The shared list of started tweens holds weak pointers, so it keeps none of them alive.
 */
#include "runtime/tween/Tween.h"

#include "runtime/core/time/Clock.h"
#include "runtime/core/time/Scheduler.h"
#include "runtime/system/Application.h"

#include <QEasingCurve>
#include <array>
#include <cmath>

namespace runtime {
namespace {

/// In the order of Easing.
constexpr std::array CURVES{QEasingCurve::Linear,     QEasingCurve::InQuad,  QEasingCurve::OutQuad,
                            QEasingCurve::InOutQuad,  QEasingCurve::InCubic, QEasingCurve::OutCubic,
                            QEasingCurve::InOutCubic, QEasingCurve::OutBack, QEasingCurve::InOutBounce};

/// Frame times are sums of fractions; a tween that ends on a frame must not miss it by a rounding error.
constexpr double TIME_TOLERANCE = 1e-6;

class RunningTween;

struct StartedTweens {
    std::vector<std::weak_ptr<RunningTween>> list;
};

class RunningTween : public Registration, public std::enable_shared_from_this<RunningTween> {
public:
    // A delay that is negative or not a number counts as none.
    RunningTween(TweenTrack track, TweenOptions options)
        : track_(std::move(track)), options_(std::move(options)),
          startTime_(elapsedTime() + (options_.delaySeconds > 0 ? options_.delaySeconds * 1000 : 0)),
          frames_(Application::current().scheduler().onFrame(FramePhase::Animate, [this] { step(); })) {}

    void startIfDue() {
        if (apply_ || elapsedTime() + TIME_TOLERANCE < startTime_)
            return;

        auto& started = single<StartedTweens>().list;
        std::erase_if(started, [](const auto& entry) { return entry.expired(); });
        // Rivals end before begin() reads the start value, and this tween joins the list only
        // after the loop, so it never meets itself there.
        for (const auto& entry : started) {
            const auto other = entry.lock();
            if (!options_.alongside && other->track_.target == track_.target &&
                other->track_.property == track_.property)
                other->cancel();
        }
        started.push_back(weak_from_this());
        apply_ = track_.begin();
    }

private:
    void step() {
        // A callback may drop the last handle, which could otherwise destroy the tween in the
        // middle of this step.
        const auto keepAlive = shared_from_this();
        startIfDue();
        if (!apply_)
            return;

        const double time = elapsedTime() - startTime_;
        const double length = options_.seconds * 1000;
        const bool endless = options_.repeat == TweenOptions::ENDLESS;
        // A length that is zero, negative or not a number is done at the first step. With 500 ms
        // and a repeat of 2, the end comes at 1500 ms. Adding 1.0 keeps the sum from overflowing
        // an int.
        const bool done = !(length > 0) || (!endless && time + TIME_TOLERANCE >= length * (options_.repeat + 1.0));
        // At 1250 ms of 500 ms runs, the progress is 250 / 500 = 0.5. The end needs its own case,
        // since the remainder at 1500 is 0 and would set the start value again.
        apply_(done ? 1 : ease(options_.easing, std::fmod(time, length) / length));
        options_.onStep();
        // onStep may have cancelled the tween, and then onComplete is not called. Cancelling first
        // means that onComplete finds this tween already over.
        if (done && active()) {
            cancel();
            options_.onComplete();
        }
    }

    void onCancel() override { frames_.cancel(); }

    TweenTrack track_;
    TweenOptions options_;
    double startTime_;
    std::function<void(double)> apply_;
    Handle frames_;
};

} // namespace

double ease(Easing easing, double progress) {
    return QEasingCurve(CURVES.at(static_cast<std::size_t>(easing))).valueForProgress(progress);
}

Handle tween(TweenTrack track, TweenOptions options) {
    const auto running = std::make_shared<RunningTween>(std::move(track), std::move(options));
    // Without a delay, the start value is read and rivals end before this returns, but the first
    // new value is set by a frame.
    running->startIfDue();
    return Handle(running);
}

} // namespace runtime
