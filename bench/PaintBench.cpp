/*
 * Measures how a surface repaints a synthetic scene of pictures and shadowed texts. One benchmark
 * forces full repaints and compares them with a bare QPainter drawing the same content. The others
 * change one text or nothing before each update, and report the pixels repainted and filters built
 * per frame.
 */
#include "Harness.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/PaintStatistics.h"
#include "runtime/display/Surface.h"
#include "runtime/imaging/qt/Conversions.h"
#include "runtime/imaging/qt/Pixels.h"
#include "runtime/text/TextField.h"

#include <benchmark/benchmark.h>

#include <QPainter>

namespace bench {
namespace {

using namespace runtime;

constexpr int PICTURES = 45;
constexpr int TEXTS = 12;
constexpr int FONT_SIZE = 24;

/// A round of the game: a backdrop, the things hidden on it and their names, in a view of the given percentage.
class Scene {
public:
    explicit Scene(const benchmark::State& state) : scale_(static_cast<double>(state.range(0)) / 100) {
        app.stage().setViewSize({600 * scale_, 1024 * scale_});
        addPicture(Picture::create(600, 1024, false, 0x406080), 0, 0);
        // The backdrop is one of the PICTURES, so 44 blobs follow. The remainders scatter them:
        // index 6 lands at x 582 % 500 = 82 and y 786 % 720 = 66. A blob is 100 wide and high, so
        // it stays inside the 600 wide backdrop and above the texts, which begin at 830.
        for (int index = 0; index < PICTURES - 1; ++index)
            addPicture(blob(), index * 97 % 500, index * 131 % 720);
        // Three columns of four rows: index 7 goes to x 200 and y 830 + 2 * 45 = 920.
        for (int index = 0; index < TEXTS; ++index)
            addText("Hidden thing " + std::to_string(index), index % 3 * 200, 830 + index / 3 * 45);
        // Paints once here, so that the first paint stays out of what the benchmarks measure.
        surface.update();
    }

    /// The same pictures and texts, the plainest way. It leaves out the shadows, which QPainter does not have.
    void paintBare(QImage& image) const {
        QPainter painter(&image);
        painter.scale(scale_, scale_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const auto& bitmap : pictures)
            painter.drawImage(QPointF(bitmap->x(), bitmap->y()), bitmap->picture()->pixels().image);
        QFont font("Liberation Sans");
        font.setPixelSize(FONT_SIZE);
        painter.setFont(font);
        painter.setPen(Qt::white);
        // QPainter places text by its baseline, not its top, hence the added font size.
        for (const auto& field : texts)
            painter.drawText(QPointF(field->x(), field->y() + FONT_SIZE), toQt(field->text()));
    }

    Harness app;
    std::vector<std::shared_ptr<Bitmap>> pictures;
    std::vector<TextFieldPtr> texts;
    // Declared after the application, whose stage it needs when it is built.
    Surface surface{app.stage()};

private:
    static PicturePtr blob() {
        Sprite sprite;
        sprite.graphics().fillEllipse({0, 0, 100, 100}, SolidFill{0xE0A030});
        auto picture = Picture::create(100, 100);
        picture->draw(sprite);
        return picture;
    }

    void addPicture(PicturePtr picture, int x, int y) {
        pictures.push_back(app.stage().addChild(std::make_shared<Bitmap>(std::move(picture))));
        pictures.back()->setPosition(x, y);
    }

    void addText(const std::string& text, int x, int y) {
        const auto field = std::make_shared<TextField>(TextFormat{.size = FONT_SIZE, .color = 0xFFFFFF});
        field->setSize(200, 40);
        field->setText(text);
        field->setPosition(x, y);
        field->setFilters({DropShadowFilter{}});
        texts.push_back(app.stage().addChild(field));
    }

    double scale_;
};

/// `timesBare` is to stay below 2.
void fullRepaint(benchmark::State& state) {
    Scene scene(state);
    // The copy has the surface's size and format, and painting on it leaves the surface's own
    // picture alone.
    QImage image = scene.surface.picture().pixels().image.copy();
    scene.paintBare(image);
    double ours = 0;
    double bare = 0;
    for (auto _ : state) {
        // Without this the update would have no reason to repaint the whole view.
        scene.surface.invalidate();
        const double seconds = secondsFor([&] { scene.surface.update(); });
        state.SetIterationTime(seconds);
        ours += seconds;
        bare += secondsFor([&] { scene.paintBare(image); });
    }
    state.counters["timesBare"] = ours / bare;
}

template <class Change>
void measureFrames(benchmark::State& state, Change change) {
    Scene scene(state);
    // Resets the live counters after the scene's first paint, and keeps a reference through which
    // the totals are read at the end.
    PaintStatistics& statistics = PaintStatistics::current() = {};
    int frame = 0;
    for (auto _ : state) {
        // Counting from 1 leaves the number of frames run in the counter, which is the divisor
        // below.
        change(scene, ++frame);
        scene.surface.update();
    }
    state.counters["pixels"] = static_cast<double>(statistics.pixelsRepainted) / frame;
    state.counters["filterBuilds"] = static_cast<double>(statistics.filterBuilds) / frame;
}

void unchangedFrame(benchmark::State& state) {
    measureFrames(state, [](Scene&, int) {});
}

void movingText(benchmark::State& state) {
    // Moves 7 units a frame and wraps: frame 114 is at 798, frame 115 at 5.
    measureFrames(state, [](Scene& scene, int frame) { scene.texts.front()->setY(frame * 7 % 800); });
}

void pulsingText(benchmark::State& state) {
    // The scale grows from 1 to just under 1.25, then drops back every 500 frames; frame 100 gives
    // 1.05.
    measureFrames(state, [](Scene& scene, int frame) { scene.texts.front()->setScale(1 + frame % 500 / 2000.0); });
}

void atUsualScales(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("percent")->Arg(100)->Arg(93)->Arg(186)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(fullRepaint)->Apply(atUsualScales)->UseManualTime();
BENCHMARK(unchangedFrame)->Apply(atUsualScales);
BENCHMARK(movingText)->Apply(atUsualScales);
BENCHMARK(pulsingText)->Apply(atUsualScales);

} // namespace
} // namespace bench
