#pragma once

#include "runtime/core/Callback.h"
#include "runtime/sound/Sound.h"

#include <memory>

namespace runtime {

class Playback;

struct PlayOptions {
    /// Milliseconds into the sound at which each playing starts.
    double offset = 0;
    /// How often the sound plays in all, without a gap.
    int times = 1;
    /// 0 to 1.
    double volume = 1;
    /// After the last playing; not after a stop.
    Callback<> onComplete;
};

/// One playing of a sound. It plays on when this object is dropped, and ends with the class domain that started it;
/// only its onComplete is tied to this object's life. An empty channel, and one that has ended, ignores every call.
class SoundChannel {
public:
    SoundChannel() = default;

    bool playing() const;
    void stop();
    void setVolume(double volume);
    /// Milliseconds into the sound; after a stop, where it stopped.
    double position() const;

private:
    friend SoundChannel playSound(const SoundPtr& sound, PlayOptions options);

    std::shared_ptr<Playback> playback_;
    std::shared_ptr<Callback<>> onComplete_;
};

/// Gives an empty channel when the device has none free.
SoundChannel playSound(const SoundPtr& sound, PlayOptions options = {});

/// Scales every channel, 0 to 1.
double globalVolume();
void setGlobalVolume(double volume);

} // namespace runtime
