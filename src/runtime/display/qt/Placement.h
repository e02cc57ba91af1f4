#pragma once

#include "runtime/core/Geometry.h"

#include <QTransform>

namespace runtime {

class DisplayObject;
struct Perspective;

/// Where an object's plane lies on the target, followed down the tree through turns in three dimensions.
class Placement {
public:
    /// The top of a painting or a hit test, whose own place plays no part.
    Placement(const DisplayObject& root, const QTransform& toTarget);

    Placement of(const DisplayObject& child) const;
    /// The same, on a target whose origin has moved to `origin`.
    Placement relativeTo(QPoint origin) const;
    /// From the object's coordinates to the target's; projective for an object that is turned out of the screen.
    const QTransform& transform() const { return transform_; }

private:
    /// z grows away from the viewer.
    struct Vector {
        double x = 0;
        double y = 0;
        double z = 0;
    };

    /// An affine map of space, as the images of the axes and of the origin.
    struct Pose {
        static Pose of(const DisplayObject& object);

        Vector turn(const Vector& vector) const;
        Pose then(const Pose& next) const;

        Vector x{1, 0, 0};
        Vector y{0, 1, 0};
        Vector z{0, 0, 1};
        Vector origin;
    };

    void adoptPerspective(const DisplayObject& object);
    void lookThrough(const Perspective& perspective);
    QTransform projection() const;

    QTransform transform_;
    /// The object in the space of the sprite whose perspective holds, and that sprite's plane on the target.
    Pose pose_;
    QTransform viewerTransform_;
    Point vanishingPoint_;
    double focalLength_ = 1;
    double stageWidth_ = 1;
};

} // namespace runtime
