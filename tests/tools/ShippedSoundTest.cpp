/*
 * Decodes the packed sounds to plain samples and measures their peak, pitch and length. The
 * fixture opens a silent audio device before each test, and decode() depends on it, because
 * SDL_mixer converts what it loads to the format of the open device.
 */
#include "Package.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <complex>
#include <memory>
#include <numbers>
#include <span>

namespace packer::test {
namespace {

constexpr int sampleRate = 44100;
using Samples = std::span<const double>;

// Looks at both ends, as a wave may swing further below zero than above it. The samples must not
// be empty.
double peakOf(Samples samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

/// The strongest semitone, as a MIDI note number.
int pitchOf(Samples samples) {
    // Multiplies the samples by a rotating unit vector and sums them up. Parts at the note's
    // frequency add up while others largely cancel, and the absolute value makes the phase
    // irrelevant.
    const auto strength = [samples](int note) {
        // Note 69 is 440 Hz and twelve semitones double it, so note 81 gives 880 Hz.
        const double radiansPerSample = 2 * std::numbers::pi * 440 * std::exp2((note - 69) / 12.0) / sampleRate;
        std::complex<double> sum;
        for (std::size_t index = 0; index < samples.size(); ++index)
            sum += samples[index] * std::polar(1.0, radiansPerSample * index);
        return std::abs(sum);
    };
    std::vector<double> strengths;
    for (int note = 0; note < 108; ++note)
        strengths.push_back(strength(note));
    // The notes start at 0, so the position in the list is the note.
    return static_cast<int>(std::ranges::max_element(strengths) - strengths.begin());
}

/// Decodes the audio package with the game's own decoder.
class ShippedSoundTest : public testing::Test {
protected:
    void SetUp() override {
        // The override priority makes this win over a driver set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // The last 0 allows no deviation from this format. decode() counts on 16-bit mono at this
        // rate.
        ASSERT_EQ(Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0), 0) << Mix_GetError();
    }

    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    /// In mono, with full scale at 1.
    std::vector<double> decode(const std::string& name) const {
        const std::string& bytes = package_.bytes(name);
        // The 1 makes SDL_mixer close the reader, even when loading fails.
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), Mix_FreeChunk);
        if (!chunk)
            throw std::runtime_error(name + ": " + Mix_GetError());
        std::vector<double> samples;
        // `alen` counts bytes, and each sample takes two. Dividing by 32768 maps the lowest value,
        // -32768, to exactly -1.
        for (const Sint16 sample : std::span(reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / 2))
            samples.push_back(sample / 32768.0);
        return samples;
    }

    static std::string chime(int number) { return "sounds/foundObject" + std::to_string(number) + ".mp3"; }

    const Package package_{TESSAROON_PACKAGE_DIR "/tessaroon/audioEmbed.qmm"};
};

TEST_F(ShippedSoundTest, EverySoundIsThereAudibleAndUnclipped) {
    std::vector<std::string> names{"sounds/hintReveal.mp3", "sounds/missedClick.mp3", "sounds/sceneAdvance.mp3",
                                   "sounds/timeRunningOut.mp3"};
    for (int number = 1; number <= 10; ++number)
        names.push_back(chime(number));
    names.insert(names.end(), {"music", "sounds/roundWin1.mp3", "sounds/buttonClick.mp3"});

    ASSERT_EQ(package_.assetNames(), names);
    // The lower bound catches silence, and the upper one keeps the peaks away from full scale.
    for (const std::string& name : names)
        EXPECT_THAT(peakOf(decode(name)), testing::AllOf(testing::Gt(0.1), testing::Lt(0.9))) << name;
}

TEST_F(ShippedSoundTest, TheChimesRiseInPitch) {
    int previous = 0;
    for (int number = 1; number <= 10; ++number) {
        const std::vector<double> samples = decode(chime(number));
        // Skips the first quarter of a second and measures the next fifth, samples 11025 to 19844.
        // A chime must be at least that long.
        const int pitch = pitchOf(Samples(samples).subspan(sampleRate / 4, sampleRate / 5));
        // The exchange stores the new pitch and hands back the last one, so an equal pitch fails
        // too.
        EXPECT_GT(pitch, std::exchange(previous, pitch)) << chime(number);
    }
}

TEST_F(ShippedSoundTest, TheLoopsKeepTimeAndTheMusicHasNoSeam) {
    // The length must be exact, 88200 samples, as any padding would add a gap to each round of the
    // loop.
    EXPECT_EQ(decode("sounds/timeRunningOut.mp3").size(), 2U * sampleRate);

    const std::vector<double> music = decode("music");
    EXPECT_EQ(music.size(), 120U * sampleRate);
    // A large step from the last sample to the first would be heard as a click.
    EXPECT_NEAR(music.front(), music.back(), 0.01);
    // The last chord rings across the seam, where an encoder's padding would be silent.
    EXPECT_GT(peakOf(Samples(music).first(100)), 0.003);
    // The last 100 samples are a little over two milliseconds.
    EXPECT_GT(peakOf(Samples(music).last(100)), 0.003);
}

} // namespace
} // namespace packer::test
