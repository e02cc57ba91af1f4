/*
 * Matches the exact lower-case name and casts its position, so NAMES must keep the order of the
 * enum.
 */
#include "runtime/text/TextFormat.h"

#include <algorithm>
#include <array>

namespace runtime {

TextAlign parseTextAlign(std::string_view text) {
    constexpr std::array<std::string_view, 4> NAMES{"left", "center", "right", "justify"};
    const auto found = std::ranges::find(NAMES, text);
    return found == NAMES.end() ? TextAlign::Left : static_cast<TextAlign>(found - NAMES.begin());
}

} // namespace runtime
