#include "runtime/sound/sdl/Samples.h"

#include "runtime/core/Error.h"

namespace runtime {
namespace {

constexpr double SHORTEST_STREAM = 20 * 1000;
constexpr double LONGEST_SOUND = 20 * 60 * 1000;
/// A header may understate the length, and the size is then all that bounds the decoding.
constexpr std::size_t LARGEST_DECODED_AT_ONCE = 1 << 20;

[[noreturn]] void reject(const std::string& reason) {
    throw Error("Bad sound: " + reason, ErrorId::Parse);
}

/// Named by us, because the library would also try formats that the app has no use for.
Mix_MusicType formatOf(std::string_view bytes) {
    if (bytes.starts_with("RIFF"))
        return MUS_WAV;
    if (bytes.starts_with("ID3") || bytes.starts_with('\xFF'))
        return MUS_MP3;
    reject("it is neither MP3 nor WAV");
}

} // namespace

Sound::Samples::Samples(Bytes bytes) : bytes_(std::move(bytes)) {
    const Mix_MusicType format = formatOf(bytes_);
    stream_.reset(Mix_LoadMUSType_RW(openBytes(), format, SDL_TRUE));
    length_ = stream_ ? Mix_MusicDuration(stream_.get()) * 1000 : 0;
    if (!(length_ > 0))
        reject("it is damaged");
    if (length_ > LONGEST_SOUND)
        reject("it is too long");
    if (length_ >= SHORTEST_STREAM || bytes_.size() > LARGEST_DECODED_AT_ONCE)
        return;

    stream_.reset();
    if (!chunk() || chunk_->alen == 0)
        reject("it is damaged");
    length_ = 1000.0 * chunk_->alen / Mixer::BYTES_PER_FRAME / Mixer::FRAMES_PER_SECOND;
    bytes_ = {};
}

Mix_Chunk* Sound::Samples::chunk() {
    if (!chunk_)
        chunk_.reset(Mix_LoadWAV_RW(openBytes(), SDL_TRUE));
    return chunk_.get();
}

SDL_RWops* Sound::Samples::openBytes() const {
    return SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
}

SoundPtr Sound::decode(Bytes bytes) {
    return std::make_shared<Sound>(std::make_unique<Samples>(std::move(bytes)));
}

Sound::Sound(std::unique_ptr<Samples> samples) : samples_(std::move(samples)) {}

Sound::~Sound() = default;

double Sound::length() const {
    return samples_->length();
}

} // namespace runtime
