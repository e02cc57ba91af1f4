/*
 * Makes new pictures by scaling or cropping a source that is only read. resize() turns the box
 * into whole pixels and picks a helper for the style. Results are sized through scaled() or
 * Picture::create(), which both throw for a size beyond the limits.
 */
#include "runtime/imaging/Resize.h"

#include "runtime/imaging/qt/Conversions.h"
#include "runtime/imaging/qt/Pixels.h"

#include <algorithm>

namespace runtime {
namespace {

/// The tolerance keeps a side that fits exactly from losing a pixel to rounding.
QSize wholePixels(double width, double height) {
    constexpr double TOLERANCE = 1e-6;
    // A side computed as 99.9999999 becomes 100.0000009 and is cut to 100. Zero, negative and NaN
    // sides end up as 1.
    return cutToPixels({0, 0, width + TOLERANCE, height + TOLERANCE}).size().expandedTo({1, 1});
}

PicturePtr scaled(const QImage& image, QSize size) {
    Picture::requireSize(size.width(), size.height());
    return toPicture(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

PicturePtr fitted(const QImage& image, QSizeF box) {
    // The smaller scale lets both sides fit: 400 by 200 in a box of 100 by 100 takes 0.25 and
    // gives 100 by 50.
    const double scale = std::min(box.width() / image.width(), box.height() / image.height());
    return scaled(image, wholePixels(image.width() * scale, image.height() * scale));
}

PicturePtr centred(const Picture& picture, QSize box) {
    const QSize spare = box - picture.pixels().image.size();
    auto result = Picture::create(box.width(), box.height());
    result->copyPixels(picture, picture.rect(), {spare.width() / 2.0, spare.height() / 2.0});
    return result;
}

PicturePtr covering(const QImage& image, QSize box) {
    // The part to keep is cut out before scaling, so no pixels are scaled in vain. For 400 by 200
    // and a square box it is 200 by 200, starting at x = 100.
    const QSize kept = box.scaled(image.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    const QSize spare = image.size() - kept;
    return scaled(image.copy(QRect(QPoint(spare.width() / 2, spare.height() / 2), kept)), box);
}

} // namespace

PicturePtr resize(const Picture& source, Size box, ResizeStyle style) {
    const QImage& image = source.pixels().image;
    const QSize size = wholePixels(box.width, box.height);
    switch (style) {
    case ResizeStyle::Fit:
        return fitted(image, {box.width, box.height});
    case ResizeStyle::FitAndCentre:
        return centred(*fitted(image, size), size);
    case ResizeStyle::Cover:
        return covering(image, size);
    case ResizeStyle::Stretch:
        break;
    }
    return scaled(image, size);
}

PicturePtr crop(const Picture& source, const Rect& area, Argb outside) {
    const QSize size = wholePixels(area.width, area.height);
    const bool transparent = qAlpha(outside) < 255;
    auto result = Picture::create(size.width(), size.height(), transparent, outside);
    // An opaque result is blended, so see-through source pixels show the outside colour; a
    // transparent one takes the source's alpha unchanged.
    result->copyPixels(source, {area.x, area.y, result->rect().width, result->rect().height}, {}, !transparent);
    return result;
}

} // namespace runtime
