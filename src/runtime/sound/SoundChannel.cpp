/*
 * Starts sounds on the device and keeps their time by the application's clock. playSound() brings
 * the options into range, takes a voice and wraps it in a Playback, whose delayed call marks the
 * end. A stop and a natural end both pass through onCancel(), which gives the voice back. The
 * application's Output holds the global volume and weak references to the playbacks, so that a
 * change of volume reaches those still running.
 */
#include "runtime/sound/SoundChannel.h"

#include "runtime/core/time/Clock.h"
#include "runtime/core/time/Scheduler.h"
#include "runtime/sound/SoundDevice.h"
#include "runtime/system/Application.h"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

struct Output {
    double volume = 1;
    std::vector<std::weak_ptr<Playback>> playbacks;
};

Output& output() {
    return Application::current().facility<Output>();
}

SoundDevice& device() {
    return *Application::current().options().soundDevice;
}

// A value that is not a number fails the comparison and becomes 0 too.
double heldBetweenZeroAnd(double limit, double value) {
    return value > 0 ? std::min(value, limit) : 0;
}

} // namespace

/// A voice of the device, timed by the application's clock.
class Playback : public Registration {
public:
    // A sound of 5000 ms with offset 1000, played 3 times, has a span of 4000 and a length of
    // 12000. The delayed call reads length_, so that member must be declared before end_.
    Playback(SoundDevice::Voice voice, double soundLength, const PlayOptions& options,
             std::weak_ptr<Callback<>> onComplete)
        : voice_(voice), offset_(options.offset), span_(soundLength - options.offset), length_(span_ * options.times),
          volume_(options.volume), onComplete_(std::move(onComplete)),
          end_(delayedCall(length_, [this] { complete(); })) {}

    void setVolume(double volume) {
        // Kept without the global volume, so that a later change of either can work out the
        // product anew.
        volume_ = volume;
        applyVolume();
    }

    void applyVolume() const {
        // After the end the voice has been handed back and is no longer this playback's to change.
        if (active())
            device().setVolume(voice_, volume_ * output().volume);
    }

    double position() const {
        const double played = stopTime_.value_or(elapsedTime()) - startTime_;
        // With offset 1000 and span 4000, 9000 ms played gives 2000. Once all is played the
        // position is the sound's end, where the remainder would jump back to the start; this also
        // avoids dividing by a span of 0.
        return offset_ + (played < length_ ? std::fmod(played, span_) : span_);
    }

private:
    void complete() {
        // Cancelling first means that the callback finds this playback ended and its voice given
        // back.
        cancel();
        if (const auto onComplete = onComplete_.lock())
            (*onComplete)();
    }

    void onCancel() override {
        // Freezes position() at this moment.
        stopTime_ = elapsedTime();
        end_.cancel();
        device().stop(voice_);
    }

    SoundDevice::Voice voice_;
    double offset_;
    /// Of one playing, and of all together.
    double span_;
    double length_;
    double volume_;
    double startTime_ = elapsedTime();
    std::optional<double> stopTime_;
    std::weak_ptr<Callback<>> onComplete_;
    Handle end_;
};

bool SoundChannel::playing() const {
    return playback_ && playback_->active();
}

void SoundChannel::stop() {
    if (playback_)
        playback_->cancel();
}

void SoundChannel::setVolume(double volume) {
    if (playback_)
        playback_->setVolume(heldBetweenZeroAnd(1, volume));
}

double SoundChannel::position() const {
    return playback_ ? playback_->position() : 0;
}

SoundChannel playSound(const SoundPtr& sound, PlayOptions options) {
    SoundChannel channel;
    if (!sound)
        return channel;

    options.offset = heldBetweenZeroAnd(sound->length(), options.offset);
    options.times = std::max(options.times, 1);
    options.volume = heldBetweenZeroAnd(1, options.volume);
    const auto voice = device().start(sound, options.offset, options.times, options.volume * output().volume);
    if (!voice)
        return channel;

    channel.onComplete_ = std::make_shared<Callback<>>(options.onComplete);
    channel.playback_ = std::make_shared<Playback>(*voice, sound->length(), options, channel.onComplete_);
    // Clearing expired entries at each start keeps the list from growing with every sound ever
    // played.
    std::erase_if(output().playbacks, [](const auto& playback) { return playback.expired(); });
    output().playbacks.push_back(channel.playback_);
    Handle(channel.playback_).detach();
    return channel;
}

double globalVolume() {
    return output().volume;
}

void setGlobalVolume(double volume) {
    output().volume = heldBetweenZeroAnd(1, volume);
    for (const auto& entry : output().playbacks) {
        if (const auto playback = entry.lock())
            playback->applyVolume();
    }
}

} // namespace runtime
