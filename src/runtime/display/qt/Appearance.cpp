/*
 * Sums up a display tree from the bottom up: Appearance::of() starts with the object's own artwork
 * and addChild() folds in each shown child, together with the place, alpha, mask and effects that
 * the child's own summary leaves out. Mask outlines are gathered by a similar walk and enter the
 * sum as fingerprints of their points.
 */
#include "runtime/display/qt/Appearance.h"

#include "runtime/display/Sprite.h"
#include "runtime/display/qt/Artwork.h"
#include "runtime/display/qt/DrawList.h"
#include "runtime/display/qt/Effects.h"
#include "runtime/imaging/qt/Conversions.h"

namespace runtime {
namespace {

// `matrix` leads from the object's coordinates to those of the result. Children need only be
// visible: unlike in isShown(), one with alpha 0 still adds to the shape.
QPainterPath outlineOf(const DisplayObject& object, const Matrix& matrix) {
    QPainterPath outline;
    if (const Artwork* artwork = object.artwork(); artwork && isPaintable(toQt(matrix), artwork->bounds()))
        outline = toQt(matrix).map(artwork->outline());
    for (const auto& child : object.childSpan()) {
        if (child->visible())
            outline = outline.united(outlineOf(*child, child->matrix().then(matrix)));
    }
    return outline;
}

void addChild(Appearance& whole, const DisplayObject& child) {
    Appearance part = Appearance::of(child);
    if (Effects::presentOn(child)) {
        const Effects effects(child);
        // Nothing painted has no effects around it. Widening an empty extent by a reach of 5 would
        // make it a 10 by 10 area.
        const double reach = part.extent.empty() ? 0 : effects.reach();
        part.fingerprint.add(effects.fingerprint());
        part.extent = fromQt(toQt(part.extent).adjusted(-reach, -reach, reach, reach));
    }
    // The mask does not cut the extent, which may therefore be larger than what is painted.
    if (child.mask())
        part.fingerprint.add(fingerprintOf(maskOutline(child)));

    whole.fingerprint.add(part.fingerprint, child.matrix(), child.rotationX(), child.rotationY(), child.alpha());
    if (!part.extent.empty())
        whole.extent = whole.extent.united(child.matrix().map(part.extent));
    whole.spatial = whole.spatial || part.spatial || child.rotationX() != 0 || child.rotationY() != 0;
}

} // namespace

bool isShown(const DisplayObject& child) {
    return child.visible() && child.alpha() > 0 && !child.servesAsMask();
}

QPainterPath maskOutline(const DisplayObject& masked) {
    const auto matrix = masked.maskMatrix();
    return matrix ? outlineOf(*masked.mask(), *matrix) : QPainterPath();
}

Fingerprint fingerprintOf(const QPainterPath& outline) {
    Fingerprint print;
    for (int index = 0; index < outline.elementCount(); ++index)
        print.add(fromQt(outline.elementAt(index)));
    return print;
}

Appearance Appearance::of(const DisplayObject& object) {
    Appearance appearance;
    if (const Artwork* artwork = object.artwork())
        appearance = {artwork->fingerprint(), artwork->paintedBounds()};
    for (const auto& child : object.childSpan()) {
        if (isShown(*child))
            addChild(appearance, *child);
    }
    // Perspective alters nothing while all descendants lie flat, so it then stays out of the
    // fingerprint.
    if (const auto* sprite = appearance.spatial ? dynamic_cast<const Sprite*>(&object) : nullptr;
        sprite && sprite->perspective())
        appearance.fingerprint.add(sprite->perspective()->fieldOfView, sprite->perspective()->centre);
    return appearance;
}

} // namespace runtime
