/*
 * Times the loading of a content package against plain decoding of the same pictures from memory.
 * Each iteration runs the yardstick first and the load second, and only the load is given to the
 * library as the iteration's time.
 */
#include "Harness.h"
#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/assets/AssetLibrary.h"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

using namespace runtime;
using gamemodule::AssetLibrary;

/// From the request to the callback. "vs_decoding" is that time over the time to decode the package's pictures from
/// memory, and should stay below 1.5.
void packageLoading(benchmark::State& state, const std::string& fileName) {
    Harness harness;
    gamemodule::GameState::vars().gameName = GAME_NAME;
    const auto encoded = encodedPictures(fileName);
    double decoding = 0;
    double loading = 0;

    for ([[maybe_unused]] const auto iteration : state) {
        std::vector<PicturePtr> decoded;
        decoding += secondsFor([&] {
            for (const auto& bytes : encoded)
                decoded.push_back(Picture::decode(bytes));
        });
        // Frees the yardstick's pictures before the load starts, outside both timed spans.
        decoded.clear();

        const double seconds = secondsFor([&] {
            AssetLibrary::loadAssetPackage(fileName, {}, [&] { state.SkipWithError("the package did not load"); });
            harness.settle();
        });
        // Empties the library between iterations, also untimed.
        AssetLibrary::data().clear();
        state.SetIterationTime(seconds);
        loading += seconds;
    }
    // A ratio of sums over all iterations: 30 ms of loading against 20 ms of decoding gives 1.5.
    state.counters["vs_decoding"] = loading / decoding;
}

BENCHMARK_CAPTURE(packageLoading, scene, "0.qmm")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(packageLoading, menus, "menuEmbed.qmm")->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
