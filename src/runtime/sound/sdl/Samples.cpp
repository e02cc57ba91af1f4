/*
 * Turns a checked sound file into samples for the mixer. The length that the file claims decides
 * the way: below 20 seconds it is decoded at once and the encoded bytes are dropped, otherwise a
 * stream is opened over the bytes, which are kept. Because they are kept, chunk() can still decode
 * a long sound later.
 */
#include "runtime/sound/sdl/Samples.h"

#include "runtime/core/Error.h"

#include <algorithm>

namespace runtime {
namespace {

/// In milliseconds.
constexpr double SHORTEST_STREAM = 20 * 1000;
constexpr double LONGEST_SOUND = 20 * 60 * 1000;

[[noreturn]] void reject(const std::string& reason) {
    throw Error("Bad sound: " + reason, ErrorId::Parse);
}

} // namespace

Sound::Samples::Samples(SoundFile file) : bytes_(std::move(file.bytes)), fileLength_(file.length) {
    if (fileLength_ > LONGEST_SOUND)
        reject("it is too long");
    if (fileLength_ < SHORTEST_STREAM)
        decodeNow();
    else
        openStream(file.format == SoundFile::Format::Wav ? MUS_WAV : MUS_MP3);
    // Length 0 or less stands for a decoder that failed; written this way, the test also catches
    // NaN.
    if (!(length_ > 0))
        reject("it is damaged");
}

Mix_Chunk* Sound::Samples::chunk() {
    if (!chunk_) {
        const double frames = fileLength_ / 1000 * Mixer::FRAMES_PER_SECOND;
        // Claimed before decoding, so a refusal leaves nothing decoded. Ten seconds claim 441000
        // frames, or 1764000 bytes.
        chunkMemory_ = MediaMemory(static_cast<std::size_t>(frames) * Mixer::BYTES_PER_FRAME);
        chunk_.reset(Mix_LoadWAV_RW(openBytes(), SDL_TRUE));
    }
    return chunk_.get();
}

void Sound::Samples::decodeNow() {
    length_ = chunk() ? 1000.0 * chunk_->alen / Mixer::BYTES_PER_FRAME / Mixer::FRAMES_PER_SECOND : 0;
    // The swap releases the memory, which clear() need not do.
    Bytes().swap(bytes_);
}

void Sound::Samples::openStream(Mix_MusicType type) {
    streamMemory_ = MediaMemory(bytes_.size());
    stream_.reset(Mix_LoadMUSType_RW(openBytes(), type, SDL_TRUE));
    // The library gives seconds, and -1 when it does not know; that becomes -1000, which the
    // constructor rejects.
    length_ = stream_ ? std::min(fileLength_, Mix_MusicDuration(stream_.get()) * 1000) : 0;
}

SDL_RWops* Sound::Samples::openBytes() const {
    // Nothing is copied: an open stream goes on reading bytes_, which must stay unchanged as long
    // as it lives.
    return SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
}

SoundPtr Sound::decode(std::string_view bytes) {
    return std::make_shared<Sound>(std::make_unique<Samples>(SoundFile::check(bytes)));
}

Sound::Sound(std::unique_ptr<Samples> samples) : samples_(std::move(samples)) {}

Sound::~Sound() = default;

double Sound::length() const {
    return samples_->length();
}

} // namespace runtime
