#pragma once

#include "runtime/text/TextFormat.h"

#include <string>
#include <string_view>
#include <vector>

namespace runtime {

/// Code points with a format for each.
class StyledText {
public:
    struct Run {
        std::size_t end = 0;
        TextFormat format;

        bool operator==(const Run&) const = default;
    };

    StyledText(std::u32string characters, const TextFormat& format);

    const std::u32string& characters() const { return characters_; }
    std::size_t size() const { return characters_.size(); }
    /// Never empty: a text without characters still has the format of its empty line.
    const std::vector<Run>& runs() const { return runs_; }
    /// Past the end, the last run.
    std::vector<Run>::const_iterator runAt(std::size_t index) const;

    /// `begin` and `end` must be in order and within the text.
    void replace(std::size_t begin, std::size_t end, std::u32string_view characters, const TextFormat& format);

    bool operator==(const StyledText&) const = default;

private:
    std::u32string characters_;
    std::vector<Run> runs_;
};

} // namespace runtime
