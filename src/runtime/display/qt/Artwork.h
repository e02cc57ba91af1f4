#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/display/qt/Fingerprint.h"

class QPainter;
class QPainterPath;

namespace runtime {

enum class Smoothing { AsAsked, Always };

/// What one display object shows by itself, in its own coordinates. A new kind of content implements this and gives
/// it out through DisplayObject::artwork().
class Artwork {
public:
    virtual ~Artwork() = default;

    virtual Rect bounds() const = 0;
    /// The part of bounds() outside which paint() draws nothing.
    virtual Rect paintedBounds() const { return bounds(); }
    /// Must differ whenever paint() would draw differently.
    virtual Fingerprint fingerprint() const = 0;
    /// The painter comes with its transform, opacity and clip, and must be left with them.
    virtual void paint(QPainter& painter, Smoothing smoothing) const = 0;

    /// Hides whatever lies beneath paintedBounds().
    virtual bool opaque() const { return false; }
    /// Slow enough to paint that its rendering is worth keeping.
    virtual bool costly() const { return false; }
    /// The area that takes pointer input and that counts in a mask; by default all of bounds().
    virtual bool contains(Point point) const { return bounds().contains(point); }
    virtual QPainterPath outline() const;
};

} // namespace runtime
