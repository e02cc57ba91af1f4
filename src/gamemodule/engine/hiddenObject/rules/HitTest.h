#pragma once

#include "runtime/core/Geometry.h"

#include <cstddef>
#include <optional>
#include <span>

namespace gamemodule {

/// How far beside a picture a tap may land, in screen units.
inline constexpr double TAP_TOLERANCE = 30;

/// The index of the box nearest to the tap, if that is within the tolerance. Of equally near boxes the later wins.
std::optional<std::size_t> nearestBox(std::span<const runtime::Rect> boxes, runtime::Point tap, double tolerance);

} // namespace gamemodule
