#pragma once

#include "runtime/core/Geometry.h"

namespace runtime {
class DisplayObject;
}

namespace wrapper {

/// The space in which the wrapper's own screens are laid out, whatever the size of the stage.
class DesignSpace {
public:
    static bool landscape();
    /// 1024 by 600 in landscape, else 600 by 1024.
    static runtime::Size size();

    /// Whether screens are stretched to the stage, which they are under setting "stg" "noScaleForced" alone.
    static bool stretched();
    /// The stage's size over the design size, each axis on its own; 1 while screens are not stretched.
    static runtime::Point scale();
    /// Gives the screen scale() when screens are stretched, and tells whether it did.
    static bool stretch(runtime::DisplayObject& screen);
};

} // namespace wrapper
