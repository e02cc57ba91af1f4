#pragma once

#include "runtime/core/Geometry.h"

#include <variant>

namespace runtime {

/// A blurred copy of the object's shape, drawn beneath it.
struct DropShadowFilter {
    double distance = 4;
    double angle = 45;
    Rgb color = 0x000000;
    double alpha = 1;
    /// The width and height of one pass of box blur.
    double blurX = 4;
    double blurY = 4;
    /// Multiplies the blurred shape's opacity.
    double strength = 1;
    /// The number of blur passes.
    int quality = 1;

    bool operator==(const DropShadowFilter&) const = default;
};

/// A drop shadow without an offset.
struct GlowFilter {
    Rgb color = 0xFFFFFF;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;

    bool operator==(const GlowFilter&) const = default;
};

using Filter = std::variant<DropShadowFilter, GlowFilter>;

/// Moves every pixel's colour toward `color` and keeps its alpha; an `amount` of 1 replaces the colour.
struct Tint {
    Rgb color = 0x000000;
    double amount = 0;

    bool operator==(const Tint&) const = default;
};

} // namespace runtime
