#include "runtime/display/Surface.h"

#include "runtime/display/PaintStatistics.h"
#include "runtime/display/Revision.h"
#include "runtime/display/Stage.h"
#include "runtime/display/qt/DamageTracker.h"
#include "runtime/display/qt/Flattener.h"
#include "runtime/display/qt/LayerCache.h"
#include "runtime/imaging/qt/Conversions.h"
#include "runtime/imaging/qt/Pixels.h"
#include "runtime/text/TextField.h"

#include <QPainter>

namespace runtime {
namespace {

/// Where the stage lies in the view, in the screen's pixels.
struct Framing {
    QRect shown;
    /// From stage units to the pixels of `shown`.
    QTransform transform;

    bool operator==(const Framing&) const = default;
};

/// The authored area is put on whole pixels, so that a picture of its size covers it without a soft edge.
Framing framingOf(const Stage& stage, double pixelRatio) {
    const Matrix toScreen = stage.viewMatrix().then(Matrix::scaling(pixelRatio, pixelRatio));
    const Size authored = stage.authoredSize();
    const QRect area = nearestPixels(toQt(toScreen.map(Rect{0, 0, authored.width, authored.height})));
    const QRect view =
        nearestPixels(QRectF(0, 0, stage.viewSize().width * pixelRatio, stage.viewSize().height * pixelRatio));

    const QRect shown = stage.scaleMode() == ScaleMode::NoScale || !area.intersects(view) ? view : area & view;
    return {shown, QTransform(area.width() / authored.width, 0, 0, area.height() / authored.height,
                              area.x() - shown.x(), area.y() - shown.y())};
}

} // namespace

struct Surface::State {
    Picture picture{std::make_unique<Picture::Pixels>(QImage(1, 1, QImage::Format_RGB32))};
    Framing framing;
    /// Of the display when the picture was last brought up to date.
    std::optional<std::uint64_t> revision;
    LayerCache layers;
    DamageTracker damage;
};

Surface::Surface(const Stage& stage) : stage_(stage), state_(std::make_unique<State>()) {}

Surface::~Surface() = default;

std::vector<Rect> Surface::update(double pixelRatio) {
    const Framing framing = framingOf(stage_, pixelRatio);
    // The caret of a field in focus blinks by the clock alone.
    const bool mayBlink = dynamic_cast<const TextField*>(stage_.focus().get()) != nullptr;
    if (std::exchange(state_->revision, displayRevision()) == displayRevision() && framing == state_->framing &&
        !mayBlink)
        return {};
    if (std::exchange(state_->framing, framing).shown != framing.shown) {
        state_->picture.editPixels().image = QImage(framing.shown.size(), QImage::Format_RGB32);
        invalidate();
    }

    const QRect whole(QPoint(), framing.shown.size());
    const Smoothing smoothing = framing.transform.isScaling() ? Smoothing::Always : Smoothing::AsAsked;
    const DrawList list = Flattener(state_->layers, whole, smoothing).flatten(stage_, framing.transform);
    state_->layers.endFrame();
    const std::vector<QRect> damaged = state_->damage.compare(list, whole);
    if (damaged.empty())
        return {};

    PaintStatistics& statistics = PaintStatistics::current();
    ++statistics.framesPainted;
    std::vector<Rect> repainted;
    QPainter painter(&state_->picture.editPixels().image);
    for (const QRect& area : damaged) {
        list.paint(painter, area, toColor(stage_.background()));
        statistics.pixelsRepainted += pixelCount(area);
        repainted.push_back(fromQt(area));
    }
    // Painting has changed a picture, though none on the stage.
    state_->revision = displayRevision();
    return repainted;
}

void Surface::invalidate() {
    state_->damage = {};
    state_->revision.reset();
}

const Picture& Surface::picture() const {
    return state_->picture;
}

Point Surface::origin() const {
    return fromQt(state_->framing.shown.topLeft());
}

} // namespace runtime
