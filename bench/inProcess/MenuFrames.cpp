/*
 * Checks that a menu at rest costs no painting work. The menu is shown, hovered and given time to
 * come to rest before the counters are reset and the frames timed.
 */
#include "bench/inProcess/Harness.h"
#include "bench/support/Timing.h"
#include "gamemodule/engine/menu/MenuScreenManager.h"
#include "runtime/display/PaintStatistics.h"

namespace bench {
namespace {

using runtime::PaintStatistics;

/// Frames of a shipped menu in which nothing changes, with the pointer resting on it.
void menuAtRest(benchmark::State& state, const std::string& menu) {
    Harness harness;
    harness.prepareMenus().renderMenu(menu);
    harness.paintFrame();
    harness.hover({300, 840});
    harness.advance(2000);
    harness.paintFrame();

    const PaintStatistics& counted = PaintStatistics::current() = {};
    timeEach(state, [&] { harness.paintFrame(); });
    // Counts cannot be negative, so the sum is 0 only if all three are.
    report(state, "layouts + filter builds + pixels painted",
           counted.textLayouts + counted.filterBuilds + counted.pixelsRepainted, 0);
}

BENCHMARK_CAPTURE(menuAtRest, title, "root");
BENCHMARK_CAPTURE(menuAtRest, options, "options");
BENCHMARK_CAPTURE(menuAtRest, levels, "sceneSelect");

} // namespace
} // namespace bench
