/*
 * Keeps each figure as ready-made paths, one for the inside and one for the stroke turned into an
 * area, which painting, hit testing and outline() share. add() holds the numbers within range,
 * builds the paths and extends the bounds and the fingerprint, so later calls need not look at the
 * original box again. Pixels of picture fills are read afresh by paint() and fingerprint().
 * Figures are painted in the order in which they were added, each with its fill beneath its
 * stroke.
 */
#include "runtime/display/qt/Drawing.h"

#include "runtime/display/Numbers.h"
#include "runtime/display/qt/DrawList.h"
#include "runtime/display/qt/PictureArtwork.h"
#include "runtime/imaging/qt/Conversions.h"
#include "runtime/imaging/qt/Pixels.h"

#include <QPainter>
#include <QPainterPath>

namespace runtime {
namespace {

constexpr double FARTHEST = 1e6;
constexpr double THICKEST_STROKE = 255;
// In the drawing's own units, as it is added before the painter's transform applies.
constexpr QMarginsF STRIP_OVERLAP(0.75, 0.75, 0.75, 0.75);

// Keeps paths and their bounds finite in size: 5e6 becomes 1e6.
double usable(double coordinate) {
    return heldBetween(coordinate, -FARTHEST, FARTHEST);
}

QPointF usable(Point point) {
    return {usable(point.x), usable(point.y)};
}

QPainterPath pathOf(Drawing::Kind kind, const QRectF& box, double cornerRadius) {
    QPainterPath path;
    // The box is not normalized here, since that could swap the diagonal. With x 10, y 0, width
    // -10 and height 5 the line runs from (10, 0) to (0, 5), not from (0, 0) to (10, 5).
    if (kind == Drawing::Kind::Line) {
        path.moveTo(box.topLeft());
        path.lineTo(box.bottomRight());
    } else if (kind == Drawing::Kind::Ellipse) {
        path.addEllipse(box.normalized());
    } else {
        // At most half the shorter side, so a box of 40 by 10 with a radius of 20 gets 5. The
        // sizes may still be negative here.
        const double radius = std::min({cornerRadius, std::abs(box.width()) / 2, std::abs(box.height()) / 2});
        path.addRoundedRect(box.normalized(), radius, radius);
    }
    return path;
}

// The result is an area to be filled, so it scales with the drawing and can be hit like any other
// shape. A thickness of 0 or less becomes 1, and 300 becomes 255.
QPainterPath strokeOf(const QPainterPath& path, const Stroke& stroke) {
    const double thickness = heldBetween(stroke.thickness, 0, THICKEST_STROKE);
    const QPen pen(Qt::black, thickness > 0 ? thickness : 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return QPainterPathStroker(pen).createStroke(path);
}

Fingerprint fingerprintOf(const SolidFill& fill) {
    return Fingerprint().add(fill.color, fill.alpha);
}

Fingerprint fingerprintOf(const GradientFill& fill) {
    Fingerprint print = Fingerprint().add(fill.kind, fill.from, fill.to);
    for (const GradientStop& stop : fill.stops)
        print.add(stop.position, stop.color, stop.alpha);
    return print;
}

// The pixels are left to Drawing::fingerprint(), which adds their current state at each call.
Fingerprint fingerprintOf(const PictureFill& fill) {
    return Fingerprint().add(fill.matrix, fill.repeat, fill.smooth);
}

QBrush brushOf(const SolidFill& fill) {
    return toColor(fill.color, fill.alpha);
}

QBrush brushOf(const GradientFill& fill) {
    // The empty brush has no style, which makes paintFill() leave the figure out.
    if (fill.stops.empty())
        return {};
    const QLineF axis(usable(fill.from), usable(fill.to));
    QGradient gradient = QLinearGradient(axis.p1(), axis.p2());
    // `from` is the centre and the distance to `to` the radius: (0, 0) and (3, 4) give 5.
    if (fill.kind == GradientFill::Kind::Radial)
        gradient = QRadialGradient(axis.p1(), axis.length());
    // Qt ignores positions outside 0 to 1, so a stop at 1.2 is moved to 1 instead of being lost.
    for (const GradientStop& stop : fill.stops)
        gradient.setColorAt(heldBetween(stop.position, 0, 1), toColor(stop.color, stop.alpha));
    return gradient;
}

QBrush brushOf(const PictureFill& fill) {
    if (!fill.picture || !isPaintable(toQt(fill.matrix), fill.picture->rect()))
        return {};
    QBrush brush(fill.picture->pixels().image);
    brush.setTransform(toQt(fill.matrix));
    return brush;
}

/// On whole pixels, so that rectangles that meet show no seam; but never thinner than one.
void fillCrisply(QPainter& painter, const QRectF& rect, QBrush brush) {
    const QTransform transform = painter.transform();
    QRect pixels = nearestPixels(transform.mapRect(rect));
    pixels.setSize(pixels.size().expandedTo({1, 1}));
    // The rectangle is now in pixels and the painter's transform is about to go, so a gradient or
    // picture has to carry that transform itself to stay in place.
    if (brush.style() != Qt::SolidPattern)
        brush.setTransform(brush.transform() * transform);
    painter.resetTransform();
    painter.fillRect(pixels & painter.viewport(), brush);
    painter.setTransform(transform);
}

} // namespace

struct Drawing::Figure {
    /// Empty for a line.
    QPainterPath inside;
    // Also kept for a line, where it never shows because `inside` is empty.
    Fill fill;
    // With square corners, so that the bounding rectangle of `inside` is the whole shape.
    bool rectangular = false;
    // Empty without a stroke.
    QPainterPath stroke;
    QColor strokeColor;

    const PictureFill* pictureFill() const {
        const auto* found = std::get_if<PictureFill>(&fill);
        return found && found->picture ? found : nullptr;
    }

    // Errs towards yes: gradients and pictures count without a look at their stops or pixels.
    bool fillShows() const {
        const auto* solid = std::get_if<SolidFill>(&fill);
        return !inside.boundingRect().isEmpty() && (!solid || solid->alpha > 0);
    }

    void paintFill(QPainter& painter, Smoothing smoothing) const {
        const PictureFill* const picture = pictureFill();
        const QBrush brush = std::visit([](const auto& each) { return brushOf(each); }, fill);
        // Covers a gradient without stops, a missing picture and a picture matrix that cannot be
        // painted. The last also protects paintPictureOnce(), which does not use the brush.
        if (brush.style() == Qt::NoBrush)
            return;
        // The strips of a sheet that is bent in perspective get hard edges that overlap, or their seams would show.
        const bool strip = picture && rectangular && !painter.transform().isAffine();
        // Both hints are set either way, because they stay on the painter from one figure to the
        // next.
        painter.setRenderHint(QPainter::Antialiasing,
                              !strip && canSoftenEdges(painter.transform(), inside.boundingRect()));
        painter.setRenderHint(QPainter::SmoothPixmapTransform,
                              picture && (picture->smooth || smoothing == Smoothing::Always));

        // Has to come first, even for a strip: a picture brush tiles, so filling with it would
        // repeat the picture.
        if (picture && !picture->repeat)
            paintPictureOnce(painter, *picture);
        else if (strip)
            painter.fillRect(inside.boundingRect() + STRIP_OVERLAP, brush);
        else if (rectangular && isUpright(painter.transform()))
            fillCrisply(painter, inside.boundingRect(), brush);
        else
            painter.fillPath(inside, brush);
    }

    void paintPictureOnce(QPainter& painter, const PictureFill& picture) const {
        painter.save();
        // The clip is set before the picture's matrix because `inside` is in the drawing's
        // coordinates. Intersecting keeps the clip with which the painter came.
        painter.setClipPath(inside, Qt::IntersectClip);
        painter.setTransform(toQt(picture.matrix), true);
        picture.picture->pixels().paint(painter, painter.testRenderHint(QPainter::SmoothPixmapTransform));
        painter.restore();
    }
};

Drawing::Drawing() = default;
Drawing::~Drawing() = default;

void Drawing::add(Kind kind, const Rect& box, double cornerRadius, Fill fill, std::optional<Stroke> stroke) {
    const QRectF area(usable(box.x), usable(box.y), usable(box.width), usable(box.height));
    const double radius = heldBetween(cornerRadius, 0, FARTHEST);
    const QPainterPath path = pathOf(kind, area, radius);
    // Takes the fill's fingerprint before the fill is moved into the figure below.
    fingerprint_.add(kind, fromQt(area), radius,
                     std::visit([](const auto& each) { return fingerprintOf(each); }, fill));

    Figure figure{kind == Kind::Line ? QPainterPath() : path, std::move(fill), kind == Kind::Rectangle && radius == 0};
    if (stroke) {
        figure.stroke = strokeOf(path, *stroke);
        figure.strokeColor = toColor(stroke->color, stroke->alpha);
        fingerprint_.add(stroke->thickness, figure.strokeColor.rgba());
    }

    // The stroke straddles the path and so encloses the inside too: a thickness of 10 around a 100
    // by 50 box makes about 110 by 60.
    const Rect extent = fromQt(stroke ? figure.stroke.boundingRect() : area.normalized());
    bounds_ = bounds_.united(extent);
    // A fill with alpha 0 and no stroke counts in bounds_ alone: it takes the pointer but paints
    // nothing.
    if (stroke || figure.fillShows())
        paintedBounds_ = paintedBounds_.united(extent);
    figures_.push_back(std::move(figure));
}

Fingerprint Drawing::fingerprint() const {
    Fingerprint print = fingerprint_;
    for (const Figure& figure : figures_) {
        if (const PictureFill* fill = figure.pictureFill())
            print.add(runtime::fingerprintOf(*fill->picture));
    }
    return print;
}

void Drawing::paint(QPainter& painter, Smoothing smoothing) const {
    for (const Figure& figure : figures_) {
        if (figure.fillShows())
            figure.paintFill(painter, smoothing);
        if (!figure.stroke.isEmpty()) {
            painter.setRenderHint(QPainter::Antialiasing,
                                  canSoftenEdges(painter.transform(), figure.stroke.boundingRect()));
            painter.fillPath(figure.stroke, figure.strokeColor);
        }
    }
}

// Needs at least one figure. Looking at the lowest is enough, since later figures paint over it
// and cannot uncover what it hides. A visible stroke or another figure that reaches beyond it
// makes the painted bounds larger, and the answer is then false.
bool Drawing::opaque() const {
    const Figure& lowest = figures_.front();
    const auto* solid = std::get_if<SolidFill>(&lowest.fill);
    return lowest.rectangular && solid && solid->alpha == 1 && lowest.inside.boundingRect() == toQt(paintedBounds_);
}

bool Drawing::contains(Point point) const {
    // The bounds reject most distant points cheaply before the paths are searched. Fills count
    // even when transparent, and a line is hit on its stroke.
    return bounds_.contains(point) && std::ranges::any_of(figures_, [&](const Figure& figure) {
               const bool inside = figure.rectangular ? fromQt(figure.inside.boundingRect()).contains(point)
                                                      : figure.inside.contains(toQt(point));
               return inside || figure.stroke.contains(toQt(point));
           });
}

QPainterPath Drawing::outline() const {
    QPainterPath all;
    // United rather than just appended, so that overlapping figures do not cut holes into each
    // other under the odd-even rule.
    for (const Figure& figure : figures_)
        all = all.united(figure.inside).united(figure.stroke);
    return all;
}

} // namespace runtime
