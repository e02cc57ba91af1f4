#pragma once

#include <string>
#include <string_view>

namespace runtime {

/// The embedded fonts: those that the package lists in "fonts/fonts.xml" and those registered later.
class FontLibrary {
public:
    static FontLibrary& instance();

    /// Makes a font file usable under its own family name, which is returned. Throws an Error for data that is no font.
    std::string registerFont(std::string_view bytes);
    bool hasFont(std::string_view name) const;
};

} // namespace runtime
