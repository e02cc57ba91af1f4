#pragma once

#include <pugixml.hpp>

#include <QImage>
#include <vector>

namespace packer {

/// A document whose root is an empty `svg` element.
pugi::xml_document emptySvg();
QRectF viewBoxOf(pugi::xml_node svg);
/// `root` and every element below it, in document order.
std::vector<pugi::xml_node> elementsOf(pugi::xml_node root);

/// Draws the part `view` of a plain SVG document, stretched to `size` pixels. Throws `std::runtime_error`.
QImage rasterise(pugi::xml_document& svg, const QRectF& view, QSize size);

} // namespace packer
