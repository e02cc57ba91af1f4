#pragma once

#include "runtime/display/qt/Artwork.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QTransform>
#include <optional>
#include <vector>

namespace runtime {

/// False for what is scaled flat, and for what lies so far out that Qt's fixed-point arithmetic would overflow.
bool isPaintable(const QTransform& transform, const Rect& bounds);

/// One stroke of a painting: an artwork under a transform, or a finished layer.
struct DrawItem {
    /// Of all the members below.
    Fingerprint fingerprint;
    /// The pixels that it may touch, and those of them that it hides.
    QRect bounds;
    QRect cover;
    double alpha = 1;

    const Artwork* artwork = nullptr;
    QTransform transform;

    QImage layer;
    QPoint layerPosition;
};

/// A display tree as a flat list in the target's pixels, lowest first. It can be painted until the tree changes.
struct DrawList {
    /// Repaints `area`, leaving out what lies beside it or hidden. Without a background it paints over what is there.
    void paint(QPainter& painter, const QRect& area, std::optional<QColor> background) const;
    void paint(QImage& canvas) const;

    std::vector<DrawItem> items;
    Smoothing smoothing = Smoothing::AsAsked;
};

} // namespace runtime
