#pragma once

#include <memory>

namespace runtime {

/// Keeps the library's mixer open. Without a sound device it opens on a silent one, so that sounds still decode.
class Mixer {
public:
    static constexpr int FRAMES_PER_SECOND = 44100;
    /// Two channels of 16 bits.
    static constexpr int BYTES_PER_FRAME = 4;
    static constexpr int CHANNEL_COUNT = 32;

    /// The application's, opened at its first use.
    static std::shared_ptr<Mixer> shared();

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();
};

} // namespace runtime
