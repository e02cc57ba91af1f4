/*
 * Reads and prepares SVG trees and draws them through librsvg and cairo. To draw, it first
 * rewrites the root element's frame, then writes the tree out as text, parses that into a handle
 * and renders it straight into the memory of a Qt picture. The caller's document therefore keeps
 * the new frame afterwards. Errors from the library become exceptions.
 */
#include "packer/pictures/Svg.h"

#include "packer/Files.h"
#include "packer/pictures/Pixels.h"

#include <librsvg/rsvg.h>

#include <memory>
#include <sstream>
#include <stdexcept>

namespace packer {
namespace {

// The deleter is part of the type and has no state, so an owner is as small as a bare pointer. It
// is not run on null.
template <typename Type, auto release>
using Owned = std::unique_ptr<Type, decltype([](Type* object) { release(object); })>;

// Removing the old attribute first keeps the name from appearing twice, which XML forbids.
void setAttribute(pugi::xml_node element, const char* name, const QString& value) {
    element.remove_attribute(name);
    element.append_attribute(name) = qPrintable(value);
}

void frame(pugi::xml_node svg, const QRectF& view, QSize size) {
    setAttribute(svg, "viewBox",
                 QString("%1 %2 %3 %4").arg(view.x()).arg(view.y()).arg(view.width()).arg(view.height()));
    setAttribute(svg, "width", QString::number(size.width()));
    setAttribute(svg, "height", QString::number(size.height()));
    // Without this the view would keep its proportions and leave margins when `size` has another
    // shape.
    setAttribute(svg, "preserveAspectRatio", "none");
    setAttribute(svg, "xmlns", "http://www.w3.org/2000/svg");
    setAttribute(svg, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    setAttribute(svg, "xmlns:t", "urn:tessaroon:scene");
}

// Takes ownership of the error. The exception copies the message before the owner frees it.
[[noreturn]] void fail(GError* error) {
    const Owned<GError, g_error_free> owner(error);
    throw std::runtime_error(error->message);
}

void collectElements(pugi::xml_node node, std::vector<pugi::xml_node>& elements) {
    if (node.type() == pugi::node_element)
        elements.push_back(node);
    for (const pugi::xml_node child : node.children())
        collectElements(child, elements);
}

} // namespace

pugi::xml_document emptySvg() {
    pugi::xml_document document;
    document.append_child("svg");
    return document;
}

// The numbers must be parted by white space: reading stops at a comma, and what follows it stays
// 0. A missing attribute gives an empty rectangle.
QRectF viewBoxOf(pugi::xml_node svg) {
    double x = 0, y = 0, width = 0, height = 0;
    std::istringstream(svg.attribute("viewBox").value()) >> x >> y >> width >> height;
    return {x, y, width, height};
}

std::vector<pugi::xml_node> elementsOf(pugi::xml_node root) {
    std::vector<pugi::xml_node> elements;
    collectElements(root, elements);
    return elements;
}

QImage rasterise(pugi::xml_document& svg, const QRectF& view, QSize size) {
    frame(svg.document_element(), view, size);
    const std::string text = toText(svg, pugi::format_raw);

    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    if (!handle)
        fail(error);

    // Declared before the surface, which borrows its memory, so that the surface and its context
    // are released first.
    QImage picture = transparentPicture(size);
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        picture.bits(), CAIRO_FORMAT_ARGB32, size.width(), size.height(), static_cast<int>(picture.bytesPerLine())));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.width()), static_cast<double>(size.height())};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error))
        fail(error);
    cairo_surface_flush(surface.get());
    return picture;
}

} // namespace packer
