#pragma once

#include <memory>
#include <string_view>

namespace runtime {

class Sound;
using SoundPtr = std::shared_ptr<Sound>;

/// A recording that can play on any number of channels at once.
class Sound {
public:
    /// The library's data; defined in sound/sdl for the runtime's own sources.
    class Samples;

    /// Reads MP3 and WAV, also on a machine without a sound device. Throws an Error for anything else and for data
    /// that is damaged or absurdly long.
    static SoundPtr decode(std::string_view bytes);

    explicit Sound(std::unique_ptr<Samples> samples);
    ~Sound();

    /// In milliseconds.
    double length() const;

    Samples& samples() const { return *samples_; }

private:
    std::unique_ptr<Samples> samples_;
};

} // namespace runtime
