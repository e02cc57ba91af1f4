#pragma once

#include "runtime/core/Text.h"

#include <string_view>

namespace runtime {

/// A recording reduced to what a decoder needs, with every number in its headers checked. Decoders trust those
/// numbers, and play whatever is left of a cut file.
struct SoundFile {
    enum class Format { Wav, Mp3 };

    /// Takes MPEG layer III, and uncompressed WAV of one or two channels. Throws an Error for anything else, and for a
    /// file that is cut short.
    static SoundFile check(std::string_view bytes);

    Format format;
    Bytes bytes;
    /// In milliseconds, by the data itself. An MP3 decoder may drop the encoder's padding from it.
    double length;
};

} // namespace runtime
