#pragma once

#include "runtime/core/MediaMemory.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundFile.h"
#include "runtime/sound/sdl/Mixer.h"

#include <SDL_mixer.h>

#include <memory>

namespace runtime {

using ChunkPtr = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

/// A short sound is decoded at once. A long one stays encoded and is streamed, which spares ten megabytes a minute.
class Sound::Samples {
public:
    explicit Samples(SoundFile file);

    /// In milliseconds.
    double length() const { return length_; }
    /// Null for a short sound.
    Mix_Music* stream() const { return stream_.get(); }
    /// Decodes the whole sound at the first call. Null when that fails; throws as MediaMemory does.
    Mix_Chunk* chunk();

private:
    void decodeNow();
    void openStream(Mix_MusicType type);
    SDL_RWops* openBytes() const;

    std::shared_ptr<Mixer> mixer_ = Mixer::shared();
    Bytes bytes_;
    /// What the file holds at most, and what the decoder makes of it.
    double fileLength_;
    double length_ = 0;
    MediaMemory streamMemory_;
    MediaMemory chunkMemory_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream_{nullptr, Mix_FreeMusic};
    ChunkPtr chunk_{nullptr, Mix_FreeChunk};
};

} // namespace runtime
