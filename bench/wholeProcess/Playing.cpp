#include "bench/support/Timing.h"
#include "bench/wholeProcess/Testbed.h"

#include <set>
#include <thread>

namespace bench {
namespace {

using namespace e2e;
using namespace std::chrono_literals;

/// Enough for a level's opening to end, and for the game to give back the memory that loading took.
constexpr auto SETTLING_TIME = 2500ms;

/// The first level with its clock and its music running, beside the repainting window and over the same seconds.
void levelLeftAlone(benchmark::State& state) {
    Testbed testbed;
    const auto repainting = testbed.startBaseline(REPAINTING_WINDOW, testbed.unpackScene(0));
    testbed.waitForPainting(REPAINTING_WINDOW);
    testbed.start();
    testbed.startNewGame(Testbed::TIMED);
    std::this_thread::sleep_for(SETTLING_TIME);

    const double gameBefore = cpuSeconds(testbed.game());
    const double repaintingBefore = cpuSeconds(*repainting);
    const double elapsed = wallSecondsFor([&] {
        for ([[maybe_unused]] const auto iteration : state)
            std::this_thread::sleep_for(1s);
    });
    const double used = cpuSeconds(testbed.game()) - gameBefore;
    report(state, "CPU, % of a core", used / elapsed * 100);
    report(state, "times the repainting window", used / (cpuSeconds(*repainting) - repaintingBefore), 0.5);
}

/// Plays every level in order. Each scene stays loaded, so only a level with a new scene may add to the memory.
void memoryInPlay(benchmark::State& state) {
    Testbed testbed;
    const auto empty = testbed.startBaseline(EMPTY_WINDOW);
    testbed.waitForPainting(EMPTY_WINDOW);
    testbed.start();
    testbed.startNewGame();
    std::this_thread::sleep_for(SETTLING_TIME);

    const double first = residentMebibytes(testbed.game());
    double latest = first;
    double largestStep = 0;
    std::set<std::string> scenes{shipped::level(0).name};
    int level = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        testbed.clearLevel(level);
        scenes.insert(shipped::level(++level).name);
        std::this_thread::sleep_for(SETTLING_TIME);
        const double before = std::exchange(latest, residentMebibytes(testbed.game()));
        largestStep = std::max(largestStep, latest - before);
    }
    report(state, "first level, MiB", first);
    report(state, "first level, MiB above the empty window", first - residentMebibytes(*empty), 70);
    report(state, "further scenes", scenes.size() - 1);
    report(state, "further scenes, MiB each", (latest - first) / (scenes.size() - 1), 5);
    report(state, "further scenes, MiB at most", largestStep, 5);
}

constexpr int SECONDS_LEFT_ALONE = 15;
constexpr int LEVELS_CLEARED = 32;

BENCHMARK(levelLeftAlone)->Iterations(SECONDS_LEFT_ALONE);
BENCHMARK(memoryInPlay)->Iterations(LEVELS_CLEARED);

} // namespace
} // namespace bench
