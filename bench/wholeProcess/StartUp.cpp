#include "bench/support/Timing.h"
#include "bench/wholeProcess/Testbed.h"

#include <algorithm>

namespace bench {
namespace {

/// The shell's delay before it starts the game, and the splash.
constexpr double FIXED_WAITS = 1 + 3;

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// From starting the process to its window's first painting, in turn with the empty window.
void startUpToWindow(benchmark::State& state) {
    std::vector<double> emptyTimes, gameTimes;
    for ([[maybe_unused]] const auto iteration : state) {
        Testbed testbed;
        auto empty = testbed.startBaseline(EMPTY_WINDOW);
        emptyTimes.push_back(wallSecondsFor([&] { testbed.waitForPainting(EMPTY_WINDOW); }));
        empty.reset();
        testbed.launch();
        gameTimes.push_back(wallSecondsFor([&] { testbed.waitForPainting(Testbed::WINDOW_TITLE); }));
    }
    report(state, "median, ms", median(gameTimes) * 1000);
    report(state, "times the empty window", median(gameTimes) / median(emptyTimes), 2);
}

void startUpToTitle(benchmark::State& state) {
    std::vector<double> times;
    for ([[maybe_unused]] const auto iteration : state) {
        Testbed testbed;
        const e2e::Landmark title = e2e::shipped::title();
        times.push_back(wallSecondsFor([&] {
            testbed.start();
            testbed.waitFor(title);
        }));
    }
    report(state, "median beyond the fixed waits, ms", (median(times) - FIXED_WAITS) * 1000, 500);
}

BENCHMARK(startUpToWindow)->Iterations(15);
BENCHMARK(startUpToTitle)->Iterations(5);

} // namespace
} // namespace bench
