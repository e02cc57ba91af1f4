#pragma once

#include "runtime/display/DisplayObject.h"

namespace runtime {

/// The topmost descendant of `root` that takes the pointer at a point in the root's coordinates, or `root` itself.
DisplayObject& findPointerTarget(DisplayObject& root, Point point);

} // namespace runtime
