/*
 * Follows an object's position in space down the tree and flattens it to a transform on the
 * target. Poses are joined from child to parent within the space of the nearest perspective, then
 * projected and mapped by that perspective's plane. A sprite with a perspective of its own starts
 * a new space for its children.
 */
#include "runtime/display/qt/Placement.h"

#include "runtime/display/Numbers.h"
#include "runtime/display/Stage.h"
#include "runtime/system/Application.h"

#include <QtMath>

namespace runtime {

Placement::Pose Placement::Pose::of(const DisplayObject& object) {
    if (object.rotationX() == 0 && object.rotationY() == 0) {
        // Without a turn out of the plane the object's matrix is taken as it is, not rebuilt from
        // scale and rotation.
        const Matrix flat = object.matrix();
        return {.x = {flat.a, flat.b}, .y = {flat.c, flat.d}, .origin = {flat.tx, flat.ty}};
    }
    const Matrix tilt = Matrix::rotation(object.rotationX());
    const Matrix swing = Matrix::rotation(object.rotationY());
    const Matrix spin = Matrix::rotation(object.rotation());
    // The order matters: scale, turn about x, turn about y, turn about z, and the position last so
    // that no turn moves it.
    return Pose{.x = {object.scaleX(), 0, 0}, .y = {0, object.scaleY(), 0}}
        .then({.y = {0, tilt.a, tilt.b}, .z = {0, tilt.c, tilt.d}})
        .then({.x = {swing.a, 0, -swing.b}, .z = {-swing.c, 0, swing.d}})
        .then({.x = {spin.a, spin.b}, .y = {spin.c, spin.d}, .origin = {object.x(), object.y()}});
}

Placement::Vector Placement::Pose::turn(const Vector& vector) const {
    return {x.x * vector.x + y.x * vector.y + z.x * vector.z, x.y * vector.x + y.y * vector.y + z.y * vector.z,
            x.z * vector.x + y.z * vector.y + z.z * vector.z};
}

Placement::Pose Placement::Pose::then(const Pose& next) const {
    // The axes are directions and only turn; the origin is a point and also takes the next pose's
    // shift.
    const Vector moved = next.turn(origin);
    return {next.turn(x),
            next.turn(y),
            next.turn(z),
            {moved.x + next.origin.x, moved.y + next.origin.y, moved.z + next.origin.z}};
}

Placement::Placement(const DisplayObject& root, const QTransform& toTarget) : transform_(toTarget) {
    const Stage& stage = root.stage() ? *root.stage() : Application::current().stage();
    stageWidth_ = stage.stageWidth();
    // The stage's view comes first, and a perspective of the root's own replaces it.
    lookThrough({.centre = {stage.stageWidth() / 2, stage.stageHeight() / 2}});
    adoptPerspective(root);
}

Placement Placement::of(const DisplayObject& child) const {
    Placement inner = *this;
    inner.pose_ = Pose::of(child).then(pose_);
    inner.transform_ = inner.projection() * viewerTransform_;
    // Must follow the line that sets the transform, because lookThrough makes that transform the
    // plane for the children.
    if (!child.childSpan().empty())
        inner.adoptPerspective(child);
    return inner;
}

Placement Placement::relativeTo(QPoint origin) const {
    const QTransform shift = QTransform::fromTranslate(-origin.x(), -origin.y());
    Placement moved = *this;
    moved.transform_ *= shift;
    // Children are projected through this one, so it has to move along with the transform.
    moved.viewerTransform_ *= shift;
    return moved;
}

void Placement::adoptPerspective(const DisplayObject& object) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object); sprite && sprite->perspective())
        lookThrough(*sprite->perspective());
}

void Placement::lookThrough(const Perspective& perspective) {
    pose_ = {};
    viewerTransform_ = transform_;
    vanishingPoint_ = {finiteOrZero(perspective.centre.x), finiteOrZero(perspective.centre.y)};
    // A stage 800 wide seen at 90 degrees gives 400 / tan(45°) = 400. The angle is held from 1 to
    // 179 because the tangent is zero at 0 and has no bound at 180.
    focalLength_ = stageWidth_ / 2 / std::tan(qDegreesToRadians(heldBetween(perspective.fieldOfView, 1, 179)) / 2);
}

QTransform Placement::projection() const {
    // A point at depth z is drawn nearer to the vanishing point by the factor 1 + z / focal length.
    const auto project = [this](const Vector& vector) {
        const double depth = vector.z / focalLength_;
        return Vector{vector.x + vanishingPoint_.x * depth, vector.y + vanishingPoint_.y * depth, depth};
    };
    const Vector x = project(pose_.x);
    const Vector y = project(pose_.y);
    const Vector origin = project(pose_.origin);
    // The last column makes Qt divide by 1 + depth. With focal length 400 and vanishing point x =
    // 400, a point at x = 0 and z = 400 has depth 1 and lands at (0 + 400) / 2 = 200, halfway
    // there. The pose's z axis is not needed, as the object itself is flat.
    return {x.x, x.y, x.z, y.x, y.y, y.z, origin.x, origin.y, 1 + origin.z};
}

} // namespace runtime
