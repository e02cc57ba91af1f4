/*
 * Builds a scene by walking the children of the source's root in document order, so that order
 * decides what covers what. Each child becomes an item with its own picture and position, or is
 * light that tints the items made so far. An object's shadow is painted into the scenery already
 * there, just before the object joins the list. Broken rules are reported as faults and the work
 * goes on, so one run can show several of them. How far objects are covered is checked last, when
 * all items are known.
 */
#include "packer/scenes/ScenePainter.h"

#include "packer/pictures/Pixels.h"
#include "packer/pictures/Svg.h"

#include <QPainter>

namespace packer {
namespace {

constexpr int smallestObject = 28;
constexpr int largestObject = 120;
constexpr std::size_t longestName = 14; ///< What the find list shows on one line.
constexpr int leastVisiblePercent = 60;
constexpr auto sceneryType = "background";

/// Runs `paint`, in scene coordinates, over the pixels that the item has and no others.
void glaze(SceneItem& item, const auto& paint) {
    QPainter painter(&item.picture);
    // This mode keeps the alpha that each pixel has, so shade and light never spill past the
    // item's outline.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.translate(-item.position);
    paint(painter);
}

/// The part of an object that is near the ground: a leaning broom's bristles, not its handle.
QRect footprintOf(const SceneItem& object) {
    // In a picture 100 high, top is 66 and the foot is the lowest 34 rows.
    const int top = object.picture.height() * 2 / 3;
    const QImage foot = object.picture.copy(0, top, object.picture.width(), object.picture.height() - top);
    return paintedBounds(foot).translated(object.position + QPoint(0, top));
}

} // namespace

Scene ScenePainter::paint(Studio& studio, const Path& file) {
    ScenePainter painter(studio, file);
    for (const pugi::xml_node child : painter.source_.root().children()) {
        if (child.type() == pugi::node_element)
            painter.add(child);
    }
    // Must wait for the last child, as any later item may cover an earlier object.
    painter.checkCover();
    return std::move(painter.scene_);
}

ScenePainter::ScenePainter(Studio& studio, const Path& file) : source_(studio, file) {
    scene_.name = source_.root().attribute("t:scene").value();
    if (scene_.name.empty())
        source_.fault("the root element needs t:scene");
    if (viewBoxOf(source_.root()) != Scene::area)
        source_.fault("the viewBox must be \"0 0 600 820\"");
    if (!source_.root().select_node("g[@t:background]"))
        source_.fault("there is no background");
}

// The first marker that matches decides, so an element carrying two of them is treated by one
// only.
void ScenePainter::add(pugi::xml_node child) {
    const std::string name = child.name();
    if (name == "t:object")
        addObject(child);
    else if (child.attribute("t:background"))
        addBackground(child);
    else if (child.attribute("t:scenery"))
        addScenery(child);
    else if (child.attribute("t:light"))
        light(source_.drawLayer(child));
    else if (name != "defs" && name != "style" && name != "title" && name != "desc")
        source_.fault("a <" + name + "> lies outside the background, the scenery and the light");
}

void ScenePainter::addBackground(pugi::xml_node group) {
    if (!scene_.items.empty())
        source_.fault("the background must come first");
    // Shapes that abut leave hairlines of partial alpha, which close over black.
    QImage picture = source_.drawLayer(group).convertedTo(QImage::Format_RGB32).convertedTo(pixelFormat);
    // The layer has the size of the whole scene and is not trimmed, so the default position of (0,
    // 0) fits it.
    addItem({.name = "Background", .type = sceneryType, .picture = std::move(picture)});
}

// Trims the layer to its paint and keeps the trimmed corner as the position, so the piece lands
// where it was drawn.
void ScenePainter::addScenery(pugi::xml_node group) {
    const QImage layer = source_.drawLayer(group);
    const QRect painted = paintedBounds(layer);
    SceneItem piece{.name = group.attribute("t:scenery").value(),
                    .type = sceneryType,
                    .picture = layer.copy(painted),
                    .position = painted.topLeft()};
    require(!painted.isEmpty(), piece, "draws nothing");
    addItem(std::move(piece));
}

void ScenePainter::addObject(pugi::xml_node placement) {
    SceneItem object{.name = placement.attribute("name").value(),
                     .type = placement.attribute("type").as_string("normal"),
                     .isObject = true,
                     .picture = source_.drawPlaced(placement)};
    if (object.picture.isNull())
        return;
    // `x` marks the middle of the object and `y` its bottom edge. With x 100, y 500 and a picture
    // of 41 by 60, the corner is at 79.5, rounded to 80, and 440.
    object.position = {qRound(placement.attribute("x").as_double() - object.picture.width() / 2.0),
                       qRound(placement.attribute("y").as_double()) - object.picture.height()};
    checkPlacement(object, placement);
    // Comes before the object is added, so the shade falls only on what lies beneath it. Without a
    // `shadow` attribute the opacity is 0 and nothing is drawn.
    if (const double opacity = placement.attribute("shadow").as_double(); opacity > 0)
        shadeBeneath(footprintOf(object), opacity);
    addItem(std::move(object));
}

void ScenePainter::addItem(SceneItem item) {
    require(!item.name.empty(), item, "has no name");
    // File names are compared, not names: "Teddy Bear" and "TeddyBear" clash, while an object and
    // a piece of scenery may share a name because their endings differ.
    require(fileNames_.insert(item.fileName()).second, item, "the name is repeated");
    scene_.items.push_back(std::move(item));
}

// The gradient fills a circle of radius 1, which the painter's scale stretches into a flat ellipse
// around the middle of the footprint's bottom edge. A footprint 100 wide gives half-axes of 65 and
// 11. Objects are skipped, so no object's picture carries another's shadow.
void ScenePainter::shadeBeneath(const QRect& footprint, double opacity) {
    QRadialGradient shade({0, 0}, 1);
    for (const auto& [radius, strength] : {std::pair{0.0, 1.0}, {0.45, 0.85}, {0.8, 0.25}, {1.0, 0.0}})
        shade.setColorAt(radius, QColor(16, 8, 4, qRound(255 * std::min(opacity, 1.0) * strength)));

    for (SceneItem& item : scene_.items) {
        if (item.isObject)
            continue;
        glaze(item, [&](QPainter& painter) {
            painter.translate(QRectF(footprint).center().x(), footprint.bottom());
            painter.scale(footprint.width() * 0.65, 2 + footprint.width() * 0.09);
            painter.fillRect(QRectF(-1, -1, 2, 2), shade);
        });
    }
}

// The glow covers the whole scene, and each item takes the part that falls on it. Items that come
// after the light in the source stay untouched.
void ScenePainter::light(const QImage& glow) {
    for (SceneItem& item : scene_.items)
        glaze(item, [&](QPainter& painter) { painter.drawImage(0, 0, glow); });
}

void ScenePainter::checkPlacement(const SceneItem& object, pugi::xml_node placement) {
    const std::string drawing = placement.attribute("drawing").value();
    const int side = std::max(object.picture.width(), object.picture.height());
    require(drawings_.insert(drawing).second, object, "the drawing \"" + drawing + "\" is repeated");
    // Only the longer side counts, and both limits are allowed: a drawing of 20 by 40 passes.
    require(side >= smallestObject && side <= largestObject, object,
            "its size " + std::to_string(side) + " is not between " + std::to_string(smallestObject) + " and " +
                std::to_string(largestObject));
    require(Scene::area.contains(object.bounds()), object, "reaches outside the scene");
    require(object.name.size() <= longestName, object,
            "the name is longer than " + std::to_string(longestName) + " characters");
}

void ScenePainter::checkCover() {
    for (std::size_t index = 0; index < scene_.items.size(); ++index) {
        if (!scene_.items[index].isObject)
            continue;
        // The fraction is cut off, so 59.9 percent counts as 59 and fails.
        const int percent = static_cast<int>(100 * scene_.visibleShare(index));
        require(percent >= leastVisiblePercent, scene_.items[index],
                "only " + std::to_string(percent) + " percent is visible");
    }
}

void ScenePainter::require(bool condition, const SceneItem& item, const std::string& fault) {
    if (!condition)
        source_.fault(item.description() + ": " + fault);
}

} // namespace packer
