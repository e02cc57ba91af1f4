#pragma once

#include "runtime/sound/Sound.h"

#include <memory>
#include <optional>

namespace runtime {

/// Where sounds are heard. Positions and completions follow the application's clock, so a device only starts and stops.
class SoundDevice {
public:
    using Voice = int;

    virtual ~SoundDevice() = default;

    /// The machine's own device, or a silent one when it has none.
    static std::unique_ptr<SoundDevice> open();

    /// `offset` is in milliseconds and `volume` includes the global volume. Nothing when no voice is free.
    virtual std::optional<Voice> start(const SoundPtr& sound, double offset, int times, double volume) = 0;
    virtual void setVolume(Voice voice, double volume) = 0;
    /// Called once for every voice, also for one that has played to its end.
    virtual void stop(Voice voice) = 0;
};

} // namespace runtime
