/*
 * Holds a picture's image in one of two 32-bit formats and paints it under the painter's
 * transform. When shrinking smoothly, it paints from a reduced copy that is kept for later calls
 * of the same size.
 */
#include "runtime/imaging/qt/Pixels.h"

#include "runtime/imaging/qt/Conversions.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

/// Below this scale, interpolating between four pixels starts to look grainy.
constexpr double SMALLEST_DIRECT_SCALE = 0.55;

int reducedLength(int length, double scale) {
    // Halves until what is left to scale is 0.55 or more: length 100 at 0.2 goes to 50 at 0.4,
    // then 25 at 0.8. Scale 0 ends at length 1.
    for (; scale < SMALLEST_DIRECT_SCALE && length > 1; scale *= 2)
        length = (length + 1) / 2;
    return length;
}

} // namespace

Picture::Pixels::Pixels(QImage source) : image(std::move(source)) {
    // Other code reads the rows directly as QRgb, which needs one of these formats.
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
}

void Picture::Pixels::paint(QPainter& painter, bool smooth) const {
    const QTransform& transform = painter.transform();
    // Hard edges keep pictures that meet from showing a seam.
    const bool turned = transform.isAffine() && !isUpright(transform);
    painter.setRenderHint(QPainter::Antialiasing, smooth && turned && canSoftenEdges(transform, image.rect()));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth && transform.isScaling());

    const double scale =
        std::max(std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22()));
    const QSize size(reducedLength(image.width(), scale), reducedLength(image.height(), scale));
    if (!smooth || !transform.isAffine() || size == image.size()) {
        painter.drawImage(QPointF(), image);
        return;
    }
    // Only the size is compared, so changed pixels show because editPixels() clears the copy.
    if (reduced.size() != size)
        reduced = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(QRectF(image.rect()), reduced);
}

PicturePtr toPicture(QImage image) {
    return std::make_shared<Picture>(std::make_unique<Picture::Pixels>(std::move(image)));
}

} // namespace runtime
