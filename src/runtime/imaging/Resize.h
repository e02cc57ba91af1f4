#pragma once

#include "runtime/imaging/Picture.h"

namespace runtime {

enum class ResizeStyle {
    /// Scaled to fit the box with its proportions kept; the result has the scaled size.
    Fit,
    /// As Fit, but centred in a transparent picture of the box's size.
    FitAndCentre,
    /// Scaled to cover the box with its proportions kept, centred, the overflow cut off.
    Cover,
    /// Each axis scaled on its own to the box's size.
    Stretch,
};

/// A new, smoothly scaled picture. Sizes are cut to whole pixels, and are at least 1.
PicturePtr resize(const Picture& source, Size box, ResizeStyle style);

/// A new picture that holds `area` of the source, and `outside` where the area reaches beyond it.
/// The result is opaque when `outside` is.
PicturePtr crop(const Picture& source, const Rect& area, Argb outside = 0xFFFFFFFF);

} // namespace runtime
