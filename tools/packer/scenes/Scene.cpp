/*
 * Puts a scene's items back together, either as one picture or to measure how much of one item the
 * later ones hide. Both rely on the items being in drawing order.
 */
#include "packer/scenes/Scene.h"

#include "packer/pictures/Pixels.h"

#include <QPainter>
#include <span>

namespace packer {
namespace {

// Reads all rows as one run, which works because rows of 32-bit pixels have no padding between
// them.
double totalAlpha(const QImage& picture) {
    double total = 0;
    for (const QRgb pixel :
         std::span(reinterpret_cast<const QRgb*>(picture.bits()), picture.width() * picture.height()))
        total += qAlpha(pixel);
    return total;
}

} // namespace

QImage Scene::compose(Objects objects) const {
    QImage whole = transparentPicture(area.size());
    QPainter painter(&whole);
    for (const SceneItem& item : items) {
        if (!item.isObject || objects == Objects::shown)
            painter.drawImage(item.position, item.picture);
    }
    painter.end();
    return whole;
}

double Scene::visibleShare(std::size_t index) const {
    const SceneItem& item = items[index];
    QImage uncovered = item.picture.copy();
    QPainter painter(&uncovered);
    // From here drawing erases: an opaque pixel above removes the item's pixel, and a
    // half-transparent one removes half its alpha.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    for (const SceneItem& above : std::span(items).subspan(index + 1))
        painter.drawImage(above.position - item.position, above.picture);
    painter.end();
    return totalAlpha(uncovered) / totalAlpha(item.picture);
}

} // namespace packer
