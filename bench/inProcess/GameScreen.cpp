#include "bench/inProcess/Harness.h"
#include "bench/support/Timing.h"
#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/core/ActionManager.h"
#include "gamemodule/engine/core/SoundManager.h"
#include "gamemodule/engine/hiddenObject/HiddenObjectGame.h"
#include "gamemodule/engine/hiddenObject/HiddenObjectInterface.h"
#include "gamemodule/engine/hiddenObject/SceneView.h"
#include "gamemodule/engine/menu/MenuScreenManager.h"
#include "gamemodule/engine/playerUnique/GameData.h"
#include "runtime/imaging/qt/Pixels.h"
#include "runtime/modules/Module.h"

#include <QPainter>
#include <algorithm>

namespace bench {
namespace {

using namespace runtime;
using namespace gamemodule;

/// The shipped game on its scene with the most pictures, in a view of the given percentage of its own size.
class BusiestLevel : public Harness {
public:
    explicit BusiestLevel(std::int64_t percent) : scale_(static_cast<double>(percent) / 100) {
        SoundManager::create();
        game_ = std::make_shared<HiddenObjectGame>();

        const XmlElement level = std::ranges::max(GameData::levels(), {}, [](const XmlElement& candidate) {
            return GameData::xml().findChild("scene", "name", candidate.attribute("name")).children("item").size();
        });
        GameState::vars().currentLevel = level.number("id");
        packageName = level.attribute("name") + MODULE_EXTENSION;
        loadPackage(packageName);

        stage().setViewSize({600 * scale_, 1024 * scale_});
        start();
        paintFrame();
        canvas_ = QImage(surface.picture().width(), surface.picture().height(), QImage::Format_RGB32);
    }

    /// In the find style whose list takes the most work.
    void start() { menus_.renderMenu("interface_shape"); }

    /// The yardstick: the scene's pictures alone, the plainest way.
    void paintBare() {
        QPainter painter(&canvas_);
        painter.scale(scale_, scale_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const auto& item : items())
            painter.drawImage(QPointF(item->x(), item->y()), item->myBitmap->picture()->pixels().image);
    }

    const std::vector<HiddenObjectItemPtr>& items() const { return game_->hoInterface->scene().currentItems(); }

    std::string packageName;

private:
    double scale_;
    std::shared_ptr<HiddenObjectGame> game_;
    MenuScreenManager& menus_ = prepareMenus();
    QImage canvas_;
};

void gameScreenRepaint(benchmark::State& state) {
    BusiestLevel level(state.range(0));
    Comparison comparison(state);
    for ([[maybe_unused]] const auto iteration : state) {
        level.surface.invalidate();
        comparison.measure([&] { level.surface.update(); }, [&] { level.paintBare(); });
    }
    comparison.reportAgainst("a bare painter", 2);
}

/// Frames with a flashing hint and five finds with their popups, in the half second in which the finds' tints and
/// glows all change.
void gameScreenEffects(benchmark::State& state) {
    constexpr int FINDS = 5;
    constexpr int CHANGING_FRAMES = 15;
    BusiestLevel level(state.range(0));
    Comparison comparison(state);
    int frame = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        if (frame++ % CHANGING_FRAMES == 0) {
            level.start();
            ActionManager::doAction("setVar,hintsLeft,1;showHint");
            level.advance(1000);
            level.paintFrame();
            // From the end, because the hint is on the first.
            for (int find = 0; find < FINDS; ++find) {
                const auto& items = level.items();
                level.tap(**std::ranges::find(items.rbegin(), items.rend(), true, &HiddenObjectItem::active));
            }
        }
        comparison.measure([&] { level.paintFrame(); }, [&] { level.paintBare(); });
    }
    comparison.reportAgainst("a bare painter", 4);
}

/// The three frames from one tick of the level's clock to the next.
void gameScreenTick(benchmark::State& state) {
    constexpr int FRAMES = 3;
    constexpr Rect DIGITS_AND_BAR{128, 4, 230, 44};
    BusiestLevel level(100);
    int strays = 0;
    timeEach(state, [&] {
        for (int frame = 0; frame < FRAMES; ++frame) {
            for (const Rect& area : level.paintFrame())
                strays += DIGITS_AND_BAR.united(area) != DIGITS_AND_BAR;
        }
    });
    report(state, "areas repainted outside the clock", strays, 0);
}

/// Building the game screen with its level, the save and the first frame.
void levelStart(benchmark::State& state) {
    BusiestLevel level(100);
    const EncodedPictures pictures(level.packageName);
    Comparison comparison(state);
    for ([[maybe_unused]] const auto iteration : state) {
        comparison.measure(
            [&] {
                level.start();
                level.paintFrame();
            },
            [&] { pictures.decode(); });
    }
    comparison.reportAgainst("decoding the scene", 1);
}

/// A laptop's window, the authored size, and a dense screen.
void atUsualScales(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("percent")->Arg(85)->Arg(100)->Arg(200)->UseManualTime();
}

/// Few enough that the level's time does not run out.
constexpr int TICKS = 1000;

BENCHMARK(gameScreenRepaint)->Apply(atUsualScales);
BENCHMARK(gameScreenEffects)->Apply(atUsualScales);
BENCHMARK(gameScreenTick)->Iterations(TICKS);
BENCHMARK(levelStart)->UseManualTime();

} // namespace
} // namespace bench
