#pragma once

#include "runtime/core/Text.h"

#include <string_view>

namespace runtime {

/// An encoded picture that is safe to hand to a reader. Readers fill in what a cut file lacks, and can be kept busy
/// without bound by a small one.
struct PictureFile {
    /// Takes PNG, JPEG and GIF. Throws an Error for anything else, and for a file that is cut short.
    static PictureFile check(std::string_view bytes);

    /// "png", "jpeg" or "gif".
    const char* format;
    Bytes bytes;
};

} // namespace runtime
