/*
 * Counts how often a text's shadow filter is built while the text moves or changes scale. Each
 * timed step applies one change and paints one frame, and the builds are then averaged over the
 * frames.
 */
#include "bench/inProcess/Harness.h"
#include "bench/support/Timing.h"
#include "runtime/display/PaintStatistics.h"
#include "runtime/text/TextField.h"

namespace bench {
namespace {

using namespace runtime;

/// Frames of a text with a shadow, such as a popup's.
void animatedText(benchmark::State& state, void (*change)(TextField& text, int frame),
                  std::optional<double> filterBuildsAllowed) {
    Harness harness;
    const auto text = harness.stage().addChild(std::make_shared<TextField>(TextFormat{.size = 24, .color = 0xFFFFFF}));
    text->setSize(200, 40);
    text->setText("Hidden thing");
    text->setFilters({DropShadowFilter{}});
    harness.paintFrame();

    // Reset only after the first paint, so that the shadow's initial build is not counted.
    const PaintStatistics& counted = PaintStatistics::current() = {};
    int frame = 0;
    timeEach(state, [&] {
        change(*text, ++frame);
        harness.paintFrame();
    });
    report(state, "filter builds a frame", static_cast<double>(counted.filterBuilds) / frame, filterBuildsAllowed);
}

void move(TextField& text, int frame) {
    text.setY(frame * 7 % 800);
}

void pulse(TextField& text, int frame) {
    text.setScale(1 + frame % 500 / 2000.0);
}

// Moving has a limit of 0, so a single rebuild misses it. Pulsing is reported without a limit.
BENCHMARK_CAPTURE(animatedText, moving, move, 0);
BENCHMARK_CAPTURE(animatedText, pulsing, pulse, std::nullopt);

} // namespace
} // namespace bench
