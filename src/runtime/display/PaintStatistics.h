#pragma once

#include <cstdint>

namespace runtime {

/// What the running application's painting has cost so far, for tests and benchmarks.
struct PaintStatistics {
    static PaintStatistics& current();

    /// Frames in which a surface had anything to repaint.
    std::int64_t framesPainted = 0;
    std::int64_t pixelsRepainted = 0;
    std::int64_t textLayouts = 0;
    /// Renderings of an object with its filters, tint and saturation.
    std::int64_t filterBuilds = 0;
};

} // namespace runtime
