/*
 * Plays sounds through SDL_mixer. A voice is an index into voices_: 0 to 31 are mixer channels,
 * and 32 is the one music stream. start() picks a voice, stores the sound in its slot and starts
 * it from there; a failed start clears the slot again. A slot with a sound counts as taken until
 * stop() empties it, even when the sound has already played to its end.
 */
#include "runtime/sound/SoundDevice.h"
#include "runtime/sound/sdl/Samples.h"

#include <array>
#include <cmath>

namespace runtime {
namespace {

/// The voices below this one are the mixer's channels.
constexpr SoundDevice::Voice STREAM_VOICE = Mixer::CHANNEL_COUNT;

class MixerDevice : public SoundDevice {
public:
    std::optional<Voice> start(const SoundPtr& sound, double offset, int times, double volume) override {
        // The library has one stream, and repeats it only from its beginning.
        const bool streams = sound->samples().stream() && !voices_[STREAM_VOICE].sound && (offset == 0 || times == 1);
        const std::optional<Voice> voice = streams ? STREAM_VOICE : freeChannel();
        // A long sound that finds the stream busy is decoded whole by chunk() here. startChannel()
        // uses the chunk without a check, so null has to be caught first.
        if (!voice || (!streams && !sound->samples().chunk()))
            return std::nullopt;

        // Both start methods take the sound from the slot, so it is stored before they run.
        voices_[*voice].sound = sound;
        setVolume(*voice, volume);
        if (streams ? startStream(offset, times) : startChannel(*voice, offset, times))
            return voice;
        voices_[*voice] = {};
        return std::nullopt;
    }

    void setVolume(Voice voice, double volume) override {
        // Volume 1 is the mixer's full level of 128, and 0.5 gives 64.
        const auto level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
        if (voice == STREAM_VOICE)
            Mix_VolumeMusic(level);
        else
            Mix_Volume(voice, level);
    }

    void stop(Voice voice) override {
        if (voice == STREAM_VOICE)
            Mix_HaltMusic();
        else
            Mix_HaltChannel(voice);
        // The part borrows the sound's samples, so playback is halted first, then the part goes,
        // then the sound.
        voices_[voice].part.reset();
        voices_[voice].sound.reset();
    }

private:
    struct Playing {
        SoundPtr sound;
        /// The sound's samples from the offset on; borrows them.
        ChunkPtr part{nullptr, Mix_FreeChunk};
    };

    std::optional<Voice> freeChannel() const {
        for (Voice voice = 0; voice < STREAM_VOICE; ++voice) {
            if (!voices_[voice].sound)
                return voice;
        }
        return std::nullopt;
    }

    bool startStream(double offset, int times) {
        // The library wants seconds, and counts plays here, not repeats.
        return Mix_FadeInMusicPos(voices_[STREAM_VOICE].sound->samples().stream(), times, 0, offset / 1000) == 0;
    }

    bool startChannel(Voice voice, double offset, int times) {
        const Mix_Chunk* const whole = voices_[voice].sound->samples().chunk();
        // Cut to whole frames before the multiplication, so that playback never begins inside a
        // frame: 500 ms are 22050 frames, or 88200 bytes.
        const auto skipped = static_cast<Uint32>(offset / 1000 * Mixer::FRAMES_PER_SECOND) * Mixer::BYTES_PER_FRAME;
        if (skipped >= whole->alen)
            return false;
        voices_[voice].part.reset(Mix_QuickLoad_RAW(whole->abuf + skipped, whole->alen - skipped));
        // The channel counts repeats after the first play, so three times is 2. Each repeat begins
        // at the offset again, as the part holds nothing before it.
        return Mix_PlayChannel(voice, voices_[voice].part.get(), times - 1) >= 0;
    }

    std::array<Playing, Mixer::CHANNEL_COUNT + 1> voices_;
};

} // namespace

std::unique_ptr<SoundDevice> SoundDevice::open() {
    return std::make_unique<MixerDevice>();
}

} // namespace runtime
