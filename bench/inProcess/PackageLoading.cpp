#include "bench/inProcess/Harness.h"
#include "bench/support/Timing.h"
#include "gamemodule/engine/assets/AssetLibrary.h"

namespace bench {
namespace {

/// From the request to the callback, and freeing the pictures again, as the yardstick does.
void packageLoading(benchmark::State& state, const std::string& fileName) {
    Harness harness;
    const EncodedPictures pictures(fileName);
    Comparison comparison(state);
    for ([[maybe_unused]] const auto iteration : state) {
        comparison.measure(
            [&] {
                harness.loadPackage(fileName);
                gamemodule::AssetLibrary::data().clear();
            },
            [&] { pictures.decode(); });
    }
    comparison.reportAgainst("decoding its pictures", 1.5);
}

BENCHMARK_CAPTURE(packageLoading, scene, "0.qmm")->UseManualTime();
BENCHMARK_CAPTURE(packageLoading, menus, "menuEmbed.qmm")->UseManualTime();

} // namespace
} // namespace bench
