#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace runtime {

/// A drawing without children, whose pointer events go to its parent.
class Shape : public DisplayObject {
public:
    Shape() { setMouseEnabled(false); }

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    Rect contentBounds() const override { return graphics_.bounds(); }
    const Artwork* artwork() const override { return graphics_.artwork(); }

private:
    Graphics graphics_;
};

} // namespace runtime
