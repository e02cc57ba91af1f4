/*
 * Turns fractional measures into whole pixels and colours into QColor. Conversions to int pass
 * through cut(), which bounds them, so that later sums of edges and sizes do not overflow.
 */
#include "runtime/imaging/qt/Conversions.h"

#include "runtime/display/Numbers.h"

namespace runtime {
namespace {

constexpr double FARTHEST_PIXEL = 1 << 28;
constexpr double LONGEST_SOFT_EDGE = 1 << 15;

int cut(double coordinate) {
    // NaN is tested first because clamp() would let it through, and converting it to int is
    // undefined.
    return std::isnan(coordinate) ? 0 : static_cast<int>(std::clamp(coordinate, -FARTHEST_PIXEL, FARTHEST_PIXEL));
}

QRect fromEdges(int left, int top, int right, int bottom) {
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

} // namespace

QColor toColor(Rgb color, double alpha) {
    return {qRed(color), qGreen(color), qBlue(color), nearestPixel(heldBetween(alpha, 0, 1) * 255)};
}

int nearestPixel(double coordinate) {
    // Halves go upward on both sides of zero: 1.5 becomes 2 and -1.5 becomes -1.
    return cut(std::floor(coordinate + 0.5));
}

QRect nearestPixels(const QRectF& rect) {
    return fromEdges(nearestPixel(rect.left()), nearestPixel(rect.top()), nearestPixel(rect.right()),
                     nearestPixel(rect.bottom()));
}

QRect enclosingPixels(const QRectF& rect) {
    return fromEdges(cut(std::floor(rect.left())), cut(std::floor(rect.top())), cut(std::ceil(rect.right())),
                     cut(std::ceil(rect.bottom())));
}

QRect cutToPixels(const Rect& rect) {
    // Position and size are cut separately: x 1.7 with width 2.6 gives x 1 and width 2. A negative
    // size becomes 0.
    return {cut(rect.x), cut(rect.y), std::max(cut(rect.width), 0), std::max(cut(rect.height), 0)};
}

bool canSoftenEdges(const QTransform& transform, const QRectF& bounds) {
    const QRectF mapped = transform.mapRect(bounds);
    return mapped.width() < LONGEST_SOFT_EDGE && mapped.height() < LONGEST_SOFT_EDGE;
}

} // namespace runtime
