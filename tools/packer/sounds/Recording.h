#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace packer {

/// Stereo sound, with full scale at 1.
class Recording {
public:
    static constexpr int sampleRate = 44100;
    static constexpr int channels = 2;

    /// From interleaved 32-bit floats in this machine's byte order.
    explicit Recording(std::string_view floats);

    double seconds() const { return static_cast<double>(samples_.size()) / channels / sampleRate; }
    double peakDecibels() const;

    /// Scales the sound so that the RMS level of its loudest fifth of a second is `decibels` (full scale is 0).
    void setLoudness(double decibels);
    /// Cuts off the end where nothing can be heard any more, with a short fade.
    void trimTail();
    /// Cuts the sound to `seconds` and mixes what rang on after that into its start, so that it repeats without a seam.
    void foldIntoLoop(double seconds);

    /// Interleaved signed 16-bit samples, low byte first.
    std::string toPcm() const;

private:
    std::vector<float> samples_;
};

} // namespace packer
