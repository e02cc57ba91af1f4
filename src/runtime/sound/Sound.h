#pragma once

#include "runtime/core/Text.h"

#include <memory>

namespace runtime {

class Sound;
using SoundPtr = std::shared_ptr<Sound>;

/// A recording that can play on any number of channels at once.
class Sound {
public:
    /// Reads MP3 and WAV, also on a machine without a sound device. Throws an Error for anything else and for data
    /// that is damaged or absurdly long.
    static SoundPtr decode(Bytes bytes);

    /// In milliseconds.
    double length() const;
};

} // namespace runtime
