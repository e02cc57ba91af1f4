/*
 * Renders SVG sources that may hold props, which are drawings placed by name, size and pose. Each
 * public drawing call builds a fresh SVG tree and passes it to complete(), which adds the
 * definitions it refers to and replaces each prop by an embedded picture. A prop's picture comes
 * from drawPlaced(), which completes a tree of its own, so props may nest; drawingsUnderway_ stops
 * a drawing that contains itself. Content mistakes are mostly noted as faults and drawing goes on,
 * while a missing viewBox, self-containment or a rendering error throws.
 */
#include "packer/pictures/PictureSource.h"

#include "packer/pictures/Pixels.h"
#include "packer/pictures/Svg.h"

#include <algorithm>
#include <stdexcept>

namespace packer {
namespace {

using namespace std::string_view_literals;

/// Props are embedded finer than they are shown, so that they stay sharp in scaled and rotated groups.
constexpr int propDensity = 2;
/// Fainter pixels, such as the rim of a flame's glow, do not count towards a drawing's extent.
constexpr int leastVisibleAlpha = 12;
constexpr std::array placementAttributes{"drawing"sv, "x"sv,    "y"sv,          "size"sv,
                                         "rotate"sv,  "flip"sv, "saturation"sv, "tint"sv};

// Finds each reference in the text: `fill:url(#a);mask:url(#b)` notes a and b.
void collectUrlReferences(std::string_view text, std::set<std::string>& ids) {
    constexpr auto opening = "url(#"sv;
    for (auto start = text.find(opening); start != text.npos; start = text.find(opening)) {
        text.remove_prefix(start + opening.size());
        ids.emplace(text.substr(0, text.find(')')));
    }
}

/// Notes the ids that the elements at and below `root` define, and those they refer to.
void collectIds(pugi::xml_node root, std::set<std::string>& defined, std::set<std::string>& wanted) {
    for (const pugi::xml_node element : elementsOf(root)) {
        // Covers the text of a `style` element, whose rules can refer to ids as well.
        collectUrlReferences(element.child_value(), wanted);
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name(), value = attribute.value();
            // The suffix test takes both `href` and `xlink:href`. Links that do not start with `#`
            // are not ids of this document.
            if (name == "id")
                defined.emplace(value);
            else if (name.ends_with("href") && value.starts_with('#'))
                wanted.emplace(value.substr(1));
            else
                collectUrlReferences(value, wanted);
        }
    }
}

// SVG applies the rightmost transform first: the 128-unit box is moved by -64 to centre it on the
// origin, then mirrored, then rotated, so both turn about its middle.
std::string poseOf(pugi::xml_node placement) {
    return QString("rotate(%1) scale(%2 1) translate(%3 %3)")
        .arg(placement.attribute("rotate").as_double())
        .arg(placement.attribute("flip").as_bool() ? -1 : 1)
        .arg(-Drawings::box / 2)
        .toStdString();
}

/// How faults speak of a placement: by its name, which only objects have, or else by its drawing.
std::string describe(pugi::xml_node placement) {
    if (const auto name = placement.attribute("name"))
        return std::string("object \"") + name.value() + '"';
    return std::string("prop \"") + placement.attribute("drawing").value() + '"';
}

} // namespace

PictureSource::PictureSource(Studio& studio, const Path& file)
    : PictureSource(studio, file, readXml(studio.job.dependOn(file))) {}

PictureSource::PictureSource(Studio& studio, Path name, pugi::xml_document document)
    : studio_(studio), file_(std::move(name)), document_(std::move(document)) {
    if (viewBoxOf(root()).size().toSize().isEmpty())
        throw std::runtime_error(file_.string() + ": the root element needs a viewBox");
    for (const pugi::xml_node element : elementsOf(root())) {
        // emplace() keeps the first element of a repeated id, and lookups go on using that one.
        if (const auto id = element.attribute("id"); id && !ownDefinitions_.emplace(id.value(), element).second)
            fault(std::string("the id \"") + id.value() + "\" is repeated");
    }
}

QImage PictureSource::draw() {
    // Works on a copy, because complete() rewrites the tree while ownDefinitions_ and later calls
    // need the source as it was.
    pugi::xml_document svg;
    svg.append_copy(root());
    return drawAtViewBox(svg);
}

// Draws one layer on the full viewBox, so that pictures of several layers line up. The root's
// attributes and styles come along because the layer may inherit from them; complete() fetches the
// definitions it refers to.
QImage PictureSource::drawLayer(pugi::xml_node layer) {
    pugi::xml_document svg = emptySvg();
    copyAttributes(root(), svg.document_element());
    for (const pugi::xpath_node& style : root().select_nodes("style | defs/style"))
        svg.document_element().append_copy(style.node());
    svg.document_element().append_copy(layer);
    return drawAtViewBox(svg);
}

// `density` is the number of pixels to a unit: size 40 at density 2 gives a longer side of about
// 80 pixels. Returns a null picture, with a fault noted, when the drawing is unknown or nothing
// shows.
QImage PictureSource::drawPlaced(pugi::xml_node placement, int density) {
    const std::string drawing = placement.attribute("drawing").value();
    pugi::xml_document svg = emptySvg();
    pugi::xml_node posed = svg.document_element().append_child("g");
    posed.append_attribute("transform") = poseOf(placement).c_str();
    if (!appendDrawing(posed, drawing)) {
        fault(describe(placement) + ": unknown drawing \"" + drawing + '"');
        return {};
    }
    // The set holds the drawings between this line and the erase below. If `#a` holds a prop that
    // draws `#a`, complete() comes back here and the insertion fails; going on would never end.
    if (!drawingsUnderway_.insert(drawing).second)
        throw std::runtime_error(file_.string() + ": the drawing \"" + drawing + "\" contains itself");
    complete(svg);
    // Taken out again so that the same drawing can be used many times side by side.
    drawingsUnderway_.erase(drawing);

    QImage picture = drawTrimmed(svg, qRound(placement.attribute("size").as_double() * density));
    if (picture.isNull())
        fault(describe(placement) + ": draws nothing at its size");
    // Runs for a null picture too, so that a bad tint is still reported.
    gradeOf(placement).apply(picture);
    return picture;
}

// One unit of the viewBox becomes one pixel.
QImage PictureSource::drawAtViewBox(pugi::xml_document& svg) {
    complete(svg);
    const QRectF view = viewBoxOf(root());
    return rasterised(svg, view, view.size().toSize());
}

// Adds the file's name to the renderer's error message.
QImage PictureSource::rasterised(pugi::xml_document& svg, const QRectF& view, QSize size) const {
    try {
        return rasterise(svg, view, size);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file_.string() + ": " + error.what());
    }
}

/// Draws once to learn the extent of the posed drawing, and again to fill the wanted size with it.
QImage PictureSource::drawTrimmed(pugi::xml_document& svg, int longerSide) const {
    constexpr double reach = Drawings::box * 0.75; // holds the box at any rotation
    constexpr int surveySide = 320;
    // 192 units over 320 pixels make 0.6 units to a pixel.
    constexpr double unitsPerPixel = 2 * reach / surveySide;
    const QRectF everything(-reach, -reach, 2 * reach, 2 * reach);
    const QRectF painted = paintedBounds(rasterised(svg, everything, {surveySide, surveySide}), leastVisibleAlpha);
    if (painted.isEmpty() || longerSide < 1)
        return {};

    // Turns survey pixels back into units. Paint at (100, 120) of 50 by 100 pixels becomes an
    // extent at (-36, -24) of 30 by 60 units; with a longer side of 80 the final picture is 40 by
    // 80.
    const QRectF extent(everything.topLeft() + painted.topLeft() * unitsPerPixel, painted.size() * unitsPerPixel);
    // A very thin drawing could round to a width or height of 0, hence the least size of 1 by 1.
    const QSize size = extent.size().scaled(longerSide, longerSide, Qt::KeepAspectRatio).toSize().expandedTo({1, 1});
    const QImage picture = rasterised(svg, extent, size);
    // The survey is coarse, so the sharper picture is trimmed once more and can end up slightly
    // smaller than asked for.
    return picture.copy(paintedBounds(picture));
}

// A name such as `#lamp` refers to a definition in this file or the kit, which addDefinitions()
// copies in later; other names come from the collection and are inserted at once. Returns false
// when there is no such drawing or its text does not parse.
bool PictureSource::appendDrawing(pugi::xml_node parent, const std::string& drawing) {
    const bool own = drawing.starts_with('#');
    pugi::xml_node box = parent.append_child(own ? "use" : "svg");
    box.append_attribute("width") = Drawings::box;
    box.append_attribute("height") = Drawings::box;
    if (own) {
        box.append_attribute("href") = drawing.c_str();
        return !findDefinition(drawing.substr(1)).empty();
    }
    const auto body = studio_.drawings.find(drawing);
    return body && box.append_buffer(body->data(), body->size());
}

// The placement's own attributes win over the root's `t:saturation` and `t:tint`, and without
// either the grade changes nothing.
Grade PictureSource::gradeOf(pugi::xml_node placement) {
    const double saturation = root().attribute("t:saturation").as_double(1);
    const char* tint = placement.attribute("tint").as_string(root().attribute("t:tint").as_string("white"));
    const Grade grade{placement.attribute("saturation").as_double(saturation), QColor(tint)};
    if (!grade.tint.isValid())
        fault(std::string("the tint \"") + tint + "\" is no colour");
    return grade;
}

void PictureSource::complete(pugi::xml_document& svg) {
    // Definitions go in first, so that the loop also reaches props and text inside them.
    addDefinitions(svg.document_element());
    for (const pugi::xml_node element : elementsOf(svg)) {
        if (element.name() == "t:prop"sv)
            replaceProp(element);
        else if (element.name() == "text"sv)
            studio_.fonts.install();
        else if (element.name() == "t:object"sv)
            fault(describe(element) + ": is not a child of a scene's root");
    }
}

// Works through a list of wanted ids that grows as definitions are copied: if the picture refers
// to a, and a refers to b, copying a puts b on the list.
void PictureSource::addDefinitions(pugi::xml_node svg) {
    std::set<std::string> defined, wanted;
    collectIds(svg, defined, wanted);
    pugi::xml_node defs = svg.append_child("defs");
    while (!wanted.empty()) {
        const std::string id = wanted.extract(wanted.begin()).value();
        // Skips ids that the tree holds already, which also ends circles of references. A missing
        // id is marked here too, and so reported once per tree.
        if (!defined.insert(id).second)
            continue;
        if (const pugi::xml_node definition = findDefinition(id))
            collectIds(defs.append_copy(definition), defined, wanted);
        else
            fault("nothing has the id \"" + id + '"');
    }
}

// The file's own definition hides one of the same id in the kit, and the kit is then not asked, so
// no dependency on it arises.
pugi::xml_node PictureSource::findDefinition(const std::string& id) {
    const auto own = ownDefinitions_.find(id);
    return own != ownDefinitions_.end() ? own->second : studio_.kit.find(id);
}

/// The prop becomes a group around its picture, and keeps attributes such as `opacity` and `clip-path`.
void PictureSource::replaceProp(pugi::xml_node prop) {
    // `x` and `y` give the middle of the picture's foot. A picture of 80 by 120 pixels is 40 by 60
    // units, so a prop at (100, 200) gets its image at (80, 140).
    if (const QImage picture = drawPlaced(prop, propDensity); !picture.isNull()) {
        const QSizeF size = QSizeF(picture.size()) / propDensity;
        const QByteArray data = QByteArray::fromStdString(encode(picture, "prop.png")).toBase64();
        pugi::xml_node image = prop.append_child("image");
        image.append_attribute("x") = qRound(prop.attribute("x").as_double() - size.width() / 2);
        image.append_attribute("y") = prop.attribute("y").as_double() - size.height();
        image.append_attribute("width") = size.width();
        image.append_attribute("height") = size.height();
        image.append_attribute("href") = ("data:image/png;base64," + data.toStdString()).c_str();
    }
    // Done even when nothing was drawn, so that no `t:prop` is left for the renderer.
    prop.set_name("g");
    // These attributes have done their work in the picture and its position. data() ends in a zero
    // here because the names are literals.
    for (const std::string_view name : placementAttributes)
        prop.remove_attribute(name.data());
}

} // namespace packer
