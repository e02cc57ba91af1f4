#pragma once

#include "runtime/display/Filter.h"
#include "runtime/display/qt/Fingerprint.h"

#include <vector>

class QImage;

namespace runtime {

class DisplayObject;

/// An object's saturation, tint and filters, with their numbers held within what can be painted.
class Effects {
public:
    static bool presentOn(const DisplayObject& object);

    explicit Effects(const DisplayObject& object);

    Fingerprint fingerprint() const;
    /// How far the filters reach beyond the content, in the object's units.
    double reach() const;
    /// `scale` is the image's pixels to one unit. As with a lamp, shadows fall the same way however an object turns.
    void apply(QImage& image, double scale) const;

private:
    double saturation_;
    Tint tint_;
    std::vector<DropShadowFilter> shadows_;
};

} // namespace runtime
