/*
 * Describes how a property moves to its end value, as tracks for tween() to run. track() combines
 * a getter and a setter into a function that reads the start value when the tween begins and
 * returns another that sets a blend of start and end. The mix overload for the value's type does
 * the blending. Targets are captured by reference and must outlive the track; their address and
 * the property's name tell a starting tween which others it replaces.
 */
#include "runtime/tween/Tracks.h"

#include "runtime/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

// The share may go beyond 1, as it does with Easing::BackOut, and the value then overshoots: from
// 0 to 10, a share of 1.1 gives 11.
double mix(double from, double to, double share) {
    return std::lerp(from, to, share);
}

Rgb mixColor(Rgb from, Rgb to, double share) {
    Rgb mixed = 0;
    for (const int shift : {16, 8, 0}) {
        const double channel = mix((from >> shift) & 0xFF, (to >> shift) & 0xFF, share);
        // An overshooting channel would spill into its neighbour. From 200 to 250, a share of 1.2
        // gives 260, which is held to 255.
        mixed |= static_cast<Rgb>(std::lround(std::clamp(channel, 0.0, 255.0))) << shift;
    }
    return mixed;
}

Tint mix(const Tint& from, const Tint& to, double share) {
    // Each colour counts by its amount, so a tint that grows from nothing has its final colour from the start.
    const double amount = mix(from.amount, to.amount, share);
    // From amount 0.2 to 0.6, halfway, the amount is 0.4 and the colour's share is 0.5 * 0.6 / 0.4
    // = 0.75. A tint that fades to 0 keeps its old colour on the way. The test for 0 avoids the
    // division.
    return {mixColor(from.color, to.color, amount > 0 ? share * to.amount / amount : 1), amount};
}

// Quality is not blended but takes its final value with the first step.
GlowFilter mix(const GlowFilter& from, const GlowFilter& to, double share) {
    return {.color = mixColor(from.color, to.color, share),
            .alpha = mix(from.alpha, to.alpha, share),
            .blurX = mix(from.blurX, to.blurX, share),
            .blurY = mix(from.blurY, to.blurY, share),
            .strength = mix(from.strength, to.strength, share),
            .quality = to.quality};
}

template <class Target, class T, class Get, class Set>
TweenTrack track(Target& target, std::string_view property, Get get, Set set, T end) {
    // The outer function runs when the tween starts, so after a delay the way begins at the value
    // that the target has by then.
    return {&target, property, [&target, get, set, end] {
                return [&target, set, end, start = T(std::invoke(get, target))](double share) {
                    std::invoke(set, target, mix(start, end, share));
                };
            }};
}

bool isGlow(const Filter& filter) {
    return std::holds_alternative<GlowFilter>(filter);
}

// Changes a copy of the list and sets it as a whole. A glow that is already there keeps its place
// among the filters.
void setGlow(DisplayObject& object, const GlowFilter& glow) {
    auto filters = object.filters();
    if (const auto found = std::ranges::find_if(filters, isGlow); found != filters.end())
        *found = glow;
    else
        filters.emplace_back(glow);
    object.setFilters(std::move(filters));
}

} // namespace

// All numbers share one property name, so only their addresses tell them apart.
TweenTrack numberTo(double& number, double value) {
    return track(
        number, "value", std::identity(), [](double& target, double step) { target = step; }, value);
}

TweenTrack alphaTo(DisplayObject& object, double alpha) {
    return track(object, "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha, alpha);
}

TweenTrack xTo(DisplayObject& object, double x) {
    return track(object, "x", &DisplayObject::x, &DisplayObject::setX, x);
}

TweenTrack yTo(DisplayObject& object, double y) {
    return track(object, "y", &DisplayObject::y, &DisplayObject::setY, y);
}

TweenTrack scaleTo(DisplayObject& object, double scale) {
    // An object scaled 2 by 1 does not keep its proportions: both axes continue from 2.
    const auto setScale = [](DisplayObject& target, double step) { target.setScale(step); };
    return track(object, "scale", &DisplayObject::scaleX, setScale, scale);
}

TweenTrack saturationTo(DisplayObject& object, double saturation) {
    return track(object, "saturation", &DisplayObject::saturation, &DisplayObject::setSaturation, saturation);
}

TweenTrack tintTo(DisplayObject& object, Tint tint) {
    return track(object, "tint", &DisplayObject::tint, &DisplayObject::setTint, tint);
}

TweenTrack glowTo(DisplayObject& object, GlowFilter glow) {
    // The substitute glow has the final colour, so only its alpha, blur and strength change on the
    // way.
    const auto currentGlow = [color = glow.color](const DisplayObject& target) {
        const auto found = std::ranges::find_if(target.filters(), isGlow);
        return found != target.filters().end() ? std::get<GlowFilter>(*found) : GlowFilter{color, 0, 0, 0, 1};
    };
    return track(object, "glow", currentGlow, setGlow, glow);
}

} // namespace runtime
