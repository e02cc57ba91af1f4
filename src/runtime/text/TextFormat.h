#pragma once

#include "runtime/core/Geometry.h"

#include <string>
#include <string_view>

namespace runtime {

enum class TextAlign { Left, Center, Right, Justify };

/// Reads "left", "center", "right" and "justify"; any other text is Left.
TextAlign parseTextAlign(std::string_view text);

struct TextFormat {
    /// A name known to the FontLibrary or to the system; any other is drawn with the device font.
    std::string font = "Arial";
    /// The height of an em, in units.
    double size = 12;
    Rgb color = 0x000000;
    bool bold = false;
    bool italic = false;
    TextAlign align = TextAlign::Left;
    /// Extra units between two lines.
    double leading = 0;

    bool operator==(const TextFormat&) const = default;
};

} // namespace runtime
