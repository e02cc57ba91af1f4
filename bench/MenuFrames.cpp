#include "Harness.h"
#include "gamemodule/engine/menu/MenuScreenManager.h"
#include "runtime/display/PaintStatistics.h"
#include "runtime/display/Surface.h"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

using namespace runtime;
using namespace gamemodule;

/// A frame of a shipped menu in which nothing changes, with the pointer resting on it. The three counts, summed over
/// all frames, must be 0. "vs_showing" is the frame's time over that of building and first painting the menu.
void menuAtRest(benchmark::State& state, const std::string& menu) {
    Harness harness;
    MenuScreenManager& manager = prepareMenus(harness);
    Surface surface(harness.stage());
    const auto frame = [&] {
        harness.frames();
        surface.update();
    };

    const double showing = secondsFor([&] {
        manager.renderMenu(menu);
        frame();
    });
    harness.hover({300, 840});
    harness.advance(2000);
    frame();

    const PaintStatistics before = PaintStatistics::current();
    const double resting = secondsFor([&] {
        for ([[maybe_unused]] const auto iteration : state)
            frame();
    });
    const PaintStatistics& after = PaintStatistics::current();
    state.counters["text_layouts"] = after.textLayouts - before.textLayouts;
    state.counters["filter_builds"] = after.filterBuilds - before.filterBuilds;
    state.counters["pixels_painted"] = after.pixelsRepainted - before.pixelsRepainted;
    state.counters["vs_showing"] = resting / state.iterations() / showing;
}

BENCHMARK_CAPTURE(menuAtRest, title, "root")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(menuAtRest, options, "options")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(menuAtRest, levels, "sceneSelect")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench
