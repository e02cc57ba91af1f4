#include "Harness.h"
#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/assets/AssetLibrary.h"
#include "gamemodule/engine/core/ActionManager.h"
#include "gamemodule/engine/core/SoundManager.h"
#include "gamemodule/engine/hiddenObject/HiddenObjectGame.h"
#include "gamemodule/engine/hiddenObject/HiddenObjectInterface.h"
#include "gamemodule/engine/hiddenObject/SceneView.h"
#include "gamemodule/engine/menu/MenuScreenManager.h"
#include "gamemodule/engine/playerUnique/GameData.h"
#include "runtime/display/PaintStatistics.h"
#include "runtime/display/Surface.h"
#include "runtime/imaging/qt/Pixels.h"
#include "runtime/modules/Module.h"

#include <benchmark/benchmark.h>

#include <QPainter>
#include <algorithm>

namespace bench {
namespace {

using namespace runtime;
using namespace gamemodule;

/// The shipped game on its scene with the most pictures, in a view of the given percentage of its own size.
class BusiestLevel {
public:
    explicit BusiestLevel(std::int64_t percent) : scale_(static_cast<double>(percent) / 100) {
        SoundManager::create();
        game_ = std::make_shared<HiddenObjectGame>();

        const XmlElement level = std::ranges::max(GameData::levels(), {}, [](const XmlElement& candidate) {
            return GameData::xml().findChild("scene", "name", candidate.attribute("name")).children("item").size();
        });
        GameState::vars().currentLevel = level.number("id");
        packageName = level.attribute("name") + MODULE_EXTENSION;
        AssetLibrary::loadAssetPackage(packageName, {});
        harness.settle();

        harness.stage().setViewSize({600 * scale_, 1024 * scale_});
        start();
        frame();
        canvas_ = QImage(surface.picture().width(), surface.picture().height(), QImage::Format_RGB32);
    }

    /// In the find style whose list takes the most work.
    void start() { menus_.renderMenu("interface_shape"); }

    void frame() {
        harness.frames();
        surface.update();
    }

    /// The yardstick: the scene's pictures alone, the plainest way.
    void paintBare() {
        QPainter painter(&canvas_);
        painter.scale(scale_, scale_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const auto& item : items())
            painter.drawImage(QPointF(item->x(), item->y()), item->myBitmap->picture()->pixels().image);
    }

    const std::vector<HiddenObjectItemPtr>& items() const { return game_->hoInterface->scene().currentItems(); }

    Harness harness;
    Surface surface{harness.stage()};
    std::string packageName;

private:
    double scale_;
    std::shared_ptr<HiddenObjectGame> game_;
    MenuScreenManager& menus_ = prepareMenus(harness);
    QImage canvas_;
};

/// Times some work and its yardstick in turn, so that the machine's load weighs on both alike.
class Comparison {
public:
    Comparison(benchmark::State& state, const char* counter) : state_(state), counter_(counter) {}
    ~Comparison() { state_.counters[counter_] = work_ / yardstick_; }

    void measure(const std::function<void()>& work, const std::function<void()>& yardstick) {
        yardstick_ += secondsFor(yardstick);
        const double seconds = secondsFor(work);
        state_.SetIterationTime(seconds);
        work_ += seconds;
    }

private:
    benchmark::State& state_;
    const char* counter_;
    double work_ = 0;
    double yardstick_ = 0;
};

/// "vs_bare" should stay below 2.
void gameScreenRepaint(benchmark::State& state) {
    BusiestLevel level(state.range(0));
    Comparison comparison(state, "vs_bare");
    for ([[maybe_unused]] const auto iteration : state) {
        level.surface.invalidate();
        comparison.measure([&] { level.surface.update(); }, [&] { level.paintBare(); });
    }
}

/// A frame with a flashing hint and five finds with their popups, in the half second in which the finds' tints and
/// glows all change. "vs_bare" should stay below 4.
void gameScreenEffects(benchmark::State& state) {
    constexpr int FINDS = 5;
    constexpr int CHANGING_FRAMES = 15;
    BusiestLevel level(state.range(0));
    Comparison comparison(state, "vs_bare");
    int frame = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        if (frame++ % CHANGING_FRAMES == 0) {
            level.start();
            ActionManager::doAction("setVar,hintsLeft,1;showHint");
            level.harness.advance(1000);
            level.frame();
            // From the end, because the hint is on the first.
            for (int find = 0; find < FINDS; ++find) {
                const auto& items = level.items();
                level.harness.tap(**std::ranges::find(items.rbegin(), items.rend(), true, &HiddenObjectItem::active));
            }
        }
        comparison.measure([&] { level.frame(); }, [&] { level.paintBare(); });
    }
}

/// The three frames of one clock tick. "pixels_painted" is the mean for a tick, of the screen's 614,400.
void gameScreenTick(benchmark::State& state) {
    BusiestLevel level(100);
    const auto before = PaintStatistics::current().pixelsRepainted;
    for ([[maybe_unused]] const auto iteration : state) {
        for (int frame = 0; frame < 3; ++frame)
            level.frame();
    }
    state.counters["pixels_painted"] =
        benchmark::Counter(PaintStatistics::current().pixelsRepainted - before, benchmark::Counter::kAvgIterations);
}

/// Building the game screen with its level, the save and the first frame. "vs_decoding" should stay below 1.
void levelStart(benchmark::State& state) {
    BusiestLevel level(100);
    const auto encoded = encodedPictures(level.packageName);
    Comparison comparison(state, "vs_decoding");
    for ([[maybe_unused]] const auto iteration : state) {
        comparison.measure(
            [&] {
                level.start();
                level.frame();
            },
            [&] {
                for (const auto& bytes : encoded)
                    benchmark::DoNotOptimize(Picture::decode(bytes));
            });
    }
}

BENCHMARK(gameScreenRepaint)->Arg(85)->Arg(100)->Arg(200)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(gameScreenEffects)->Arg(85)->Arg(100)->Arg(200)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(gameScreenTick)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(levelStart)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
