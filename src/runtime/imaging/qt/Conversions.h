#pragma once

#include "runtime/core/Geometry.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QTransform>
#include <cstdint>
#include <string_view>

namespace runtime {

inline QPointF toQt(Point point) {
    return {point.x, point.y};
}
inline QRectF toQt(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}
inline QTransform toQt(const Matrix& matrix) {
    return {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
}
inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline Point fromQt(const QPointF& point) {
    return {point.x(), point.y()};
}
inline Rect fromQt(const QRectF& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

QColor toColor(Rgb color, double alpha = 1);

// The ways from measures to pixels. They take any number, and hold it far inside the range of an int.
int nearestPixel(double coordinate);
/// Each edge goes to the nearest pixel boundary, so rectangles that meet still meet.
QRect nearestPixels(const QRectF& rect);
QRect enclosingPixels(const QRectF& rect);
/// Each of the four numbers is cut toward zero.
QRect cutToPixels(const Rect& rect);

inline QRect grown(const QRect& rect, int margin) {
    return rect.adjusted(-margin, -margin, margin, margin);
}

inline std::int64_t pixelCount(const QRect& rect) {
    return std::int64_t{rect.width()} * rect.height();
}

/// Qt follows a soft edge along its whole length, on the target or not, and takes seconds over a vast one.
bool canSoftenEdges(const QTransform& transform, const QRectF& bounds);

/// Neither turned nor in perspective: rectangles stay rectangles.
inline bool isUpright(const QTransform& transform) {
    return transform.type() <= QTransform::TxScale;
}

} // namespace runtime
