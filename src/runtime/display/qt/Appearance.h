#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/display/qt/Fingerprint.h"

#include <QPainterPath>

namespace runtime {

class DisplayObject;

/// Whether painting the parent paints this child.
bool isShown(const DisplayObject& child);

/// What the object's mask lets through, in the object's coordinates.
QPainterPath maskOutline(const DisplayObject& masked);
Fingerprint fingerprintOf(const QPainterPath& outline);

/// How an object looks with its descendants, apart from its own place, alpha, mask and effects.
struct Appearance {
    static Appearance of(const DisplayObject& object);

    Fingerprint fingerprint;
    /// Holds all that is painted, unless `spatial`.
    Rect extent;
    /// A descendant is turned out of the plane, so the look depends on where the object is.
    bool spatial = false;
};

} // namespace runtime
