/*
 * Keeps formats as runs that store only their end, each starting where the one before it stops,
 * and rebuilds them on every edit.
 */
#include "runtime/text/StyledText.h"

#include <algorithm>

namespace runtime {

StyledText::StyledText(std::u32string characters, const TextFormat& format)
    : characters_(std::move(characters)), runs_{{characters_.size(), format}} {}

std::vector<StyledText::Run>::const_iterator StyledText::runAt(std::size_t index) const {
    // The last run is left out of the search, so an index past the end falls to it.
    return std::ranges::upper_bound(runs_.begin(), runs_.end() - 1, index, {}, &Run::end);
}

void StyledText::replace(std::size_t begin, std::size_t end, std::u32string_view characters, const TextFormat& format) {
    std::vector<Run> runs;
    const auto extendTo = [&runs](std::size_t position, const TextFormat& style) {
        if (position <= (runs.empty() ? 0 : runs.back().end))
            return;
        if (runs.empty() || runs.back().format != style)
            runs.push_back({position, style});
        runs.back().end = position;
    };

    const std::size_t newEnd = begin + characters.size();
    for (const Run& run : runs_)
        extendTo(std::min(run.end, begin), run.format);
    extendTo(newEnd, format);
    for (const Run& run : runs_) {
        // With ends 3 and 7, one new character for 2 to 4 gives the ends 2, 3 and 6 if the formats
        // differ.
        if (run.end > end)
            extendTo(run.end - end + newEnd, run.format);
    }
    if (runs.empty())
        runs.push_back({0, format});

    characters_.replace(begin, end - begin, characters);
    runs_ = std::move(runs);
}

} // namespace runtime
