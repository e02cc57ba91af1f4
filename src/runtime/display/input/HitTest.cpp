#include "runtime/display/input/HitTest.h"

#include "runtime/display/Sprite.h"
#include "runtime/display/qt/Appearance.h"
#include "runtime/display/qt/Artwork.h"
#include "runtime/display/qt/Placement.h"
#include "runtime/imaging/qt/Conversions.h"

namespace runtime {
namespace {

/// The point in the child's coordinates; nothing where the child is masked out or seen edge on.
std::optional<Point> pointWithin(const DisplayObject& child, const Placement& placement, Point point) {
    bool invertible = false;
    const QPointF local = placement.transform().inverted(&invertible).map(toQt(point));
    if (!invertible || (child.mask() && !maskOutline(child).contains(local)))
        return std::nullopt;
    return fromQt(local);
}

/// The object that the point hits, which may be one that passes its events to its parent. With `anyContent`, sprites
/// that let the pointer through count as well.
DisplayObject* hit(DisplayObject& object, const Placement& placement, Point point, bool anyContent) {
    const auto local = pointWithin(object, placement, point);
    if (!local)
        return nullptr;
    const auto* const sprite = dynamic_cast<const Sprite*>(&object);
    const bool asOne = anyContent || (sprite && !sprite->mouseChildren());
    const bool takesHits = anyContent || !sprite || sprite->mouseEnabled();

    const auto children = object.childSpan();
    for (auto each = children.rbegin(); each != children.rend() && (takesHits || !asOne); ++each) {
        DisplayObject& child = **each;
        if (!child.visible() || child.servesAsMask())
            continue;
        DisplayObject* const found = hit(child, placement.of(child), point, asOne);
        if (found && !asOne && found->mouseEnabled())
            return found;
        if (found && takesHits)
            return &object;
    }
    return takesHits && object.artwork() && object.artwork()->contains(*local) ? &object : nullptr;
}

} // namespace

DisplayObject& findPointerTarget(DisplayObject& root, Point point) {
    DisplayObject* const found = hit(root, Placement(root, {}), point, false);
    return found ? *found : root;
}

} // namespace runtime
