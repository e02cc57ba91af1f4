/*
 * Holds sound as one run of samples with the channels interleaved, and changes it in place.
 * Lengths in seconds become sample counts in one helper, which keeps them to whole frames so that
 * left and right never swap.
 */
#include "packer/sounds/Recording.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace packer {
namespace {

constexpr double loudnessWindowSeconds = 0.2;
constexpr double fadeSeconds = 0.05;
constexpr double inaudibleDecibels = -54;

// Rounds to frames before counting channels: 0.05 s is 2205 frames, or 4410 samples.
std::size_t samplesIn(double seconds) {
    return std::lround(seconds * Recording::sampleRate) * Recording::channels;
}

double amplitudeOf(double decibels) {
    return std::pow(10, decibels / 20);
}

} // namespace

Recording::Recording(std::string_view floats) : samples_(floats.size() / sizeof(float)) {
    std::memcpy(samples_.data(), floats.data(), samples_.size() * sizeof(float));
}

double Recording::peakDecibels() const {
    float peak = 0;
    for (const float sample : samples_)
        peak = std::max(peak, std::abs(sample));
    // Silence gives minus infinity, which compares as lower than any limit.
    return 20 * std::log10(peak);
}

// Slides a window of 17640 samples along, adding the newest square and dropping the oldest, and
// scales by the loudest sum. The sound must not be silent, or the gain would divide by zero.
void Recording::setLoudness(double decibels) {
    const std::size_t window = samplesIn(loudnessWindowSeconds);
    double energy = 0, mostEnergy = 0;
    for (std::size_t index = 0; index < samples_.size(); ++index) {
        energy += std::pow(samples_[index], 2) - (index >= window ? std::pow(samples_[index - window], 2) : 0);
        mostEnergy = std::max(mostEnergy, energy);
    }
    const auto gain = static_cast<float>(amplitudeOf(decibels) / std::sqrt(mostEnergy / window));
    for (float& sample : samples_)
        sample *= gain;
}

void Recording::trimTail() {
    const double inaudible = amplitudeOf(inaudibleDecibels);
    const auto isAudible = [inaudible](float sample) { return std::abs(sample) > inaudible; };
    const std::size_t audible = samples_.rend() - std::find_if(samples_.rbegin(), samples_.rend(), isAudible);
    const std::size_t fade = samplesIn(fadeSeconds);
    // The fade is applied to the stretch after the last audible frame; where the recording ends
    // sooner, silence fills it.
    samples_.resize(audible - audible % channels + fade);
    for (std::size_t fromEnd = 0; fromEnd < fade; ++fromEnd)
        samples_.rbegin()[fromEnd] *= static_cast<float>(fromEnd) / fade;
}

// With a loop of 4 samples and 6 recorded, samples 4 and 5 are added to 0 and 1. The length must
// come to at least one frame.
void Recording::foldIntoLoop(double seconds) {
    const std::size_t length = samplesIn(seconds);
    for (std::size_t index = length; index < samples_.size(); ++index)
        samples_[index % length] += samples_[index];
    samples_.resize(length);
}

std::string Recording::toPcm() const {
    std::string bytes;
    for (const float sample : samples_) {
        // Clamping keeps loud samples from wrapping around in 16 bits.
        const long value = std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767);
        bytes += static_cast<char>(value & 0xff);
        bytes += static_cast<char>(value >> 8);
    }
    return bytes;
}

} // namespace packer
