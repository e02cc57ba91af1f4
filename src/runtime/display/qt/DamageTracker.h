#pragma once

#include "runtime/display/qt/DrawList.h"

#include <QRect>
#include <optional>
#include <vector>

namespace runtime {

/// Finds the pixels that differ from one frame's draw list to the next.
class DamageTracker {
public:
    /// A few rectangles that hold every change since the list before; `whole` for the first list.
    std::vector<QRect> compare(const DrawList& list, const QRect& whole);

private:
    struct Mark {
        std::uint64_t fingerprint;
        QRect bounds;

        bool operator==(const Mark&) const = default;
    };

    static std::vector<QRect> differences(const std::vector<Mark>& before, const std::vector<Mark>& now);

    std::optional<std::vector<Mark>> last_;
};

} // namespace runtime
