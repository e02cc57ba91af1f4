/*
 * Paints a flat list in two passes. The first goes from the top down and picks the items that
 * show, collecting the areas that opaque ones hide; the second paints the picked items from the
 * bottom up, each clipped to its own bounds within the area.
 */
#include "runtime/display/qt/DrawList.h"

#include "runtime/imaging/qt/Conversions.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

constexpr double FARTHEST_PAINTED = 1e7;
/// Bounds the search for what is hidden.
constexpr std::size_t MOST_COVERS = 16;

void paintItem(QPainter& painter, const DrawItem& item, const QRect& area, Smoothing smoothing) {
    // Bounds and layer positions are in target pixels, so the clip has to be set before the item's
    // own transform.
    painter.resetTransform();
    painter.setClipRect(item.bounds & area);
    painter.setOpacity(item.alpha);
    if (item.artwork) {
        painter.setTransform(item.transform);
        item.artwork->paint(painter, smoothing);
    } else {
        painter.drawImage(item.layerPosition, item.layer);
    }
}

} // namespace

// NaN fails the comparison and is refused as well. For an affine transform the mapped bounds count
// too: a width of 200000 scaled by 100 gives 2e7, beyond the limit. With perspective the matrix
// alone decides.
bool isPaintable(const QTransform& transform, const Rect& bounds) {
    const auto inReach = [](std::initializer_list<double> numbers) {
        return std::ranges::all_of(numbers, [](double number) { return std::abs(number) < FARTHEST_PAINTED; });
    };
    if (bounds.empty() || !transform.isInvertible() ||
        !inReach({transform.m11(), transform.m12(), transform.m13(), transform.m21(), transform.m22(), transform.m23(),
                  transform.m31(), transform.m32(), transform.m33()}))
        return false;
    if (!transform.isAffine())
        return true;
    const QRectF mapped = transform.mapRect(toQt(bounds));
    return inReach({mapped.left(), mapped.top(), mapped.right(), mapped.bottom()});
}

void DrawList::paint(QPainter& painter, const QRect& area, std::optional<QColor> background) const {
    std::vector<const DrawItem*> showing;
    std::vector<QRect> covers;
    // One cover must hold the whole part. What several covers hide only together is still painted,
    // which costs time but does not change the picture.
    const auto hidden = [&](const QRect& part) {
        return std::ranges::any_of(covers, [&](const QRect& cover) { return cover.contains(part); });
    };
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (!item->bounds.intersects(area) || hidden(item->bounds & area))
            continue;
        showing.push_back(&*item);
        // Added after the item's own test, or an opaque item would hide itself.
        if (item->cover.intersects(area) && covers.size() < MOST_COVERS)
            covers.push_back(item->cover);
    }

    if (background && !hidden(area)) {
        // Items leave their transform, clip and opacity on the painter, so an earlier paint() may
        // have left some here.
        painter.resetTransform();
        painter.setClipping(false);
        painter.setOpacity(1);
        painter.fillRect(area, *background);
    }
    for (auto item = showing.rbegin(); item != showing.rend(); ++item)
        paintItem(painter, **item, area, smoothing);
}

void DrawList::paint(QImage& canvas) const {
    QPainter painter(&canvas);
    paint(painter, canvas.rect(), std::nullopt);
}

} // namespace runtime
