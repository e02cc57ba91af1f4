#pragma once

#include "runtime/display/Filter.h"
#include "runtime/tween/Tween.h"

namespace runtime {

class DisplayObject;

// What a tween can move: tween(alphaTo(*sprite, 0), {.seconds = 0.5}).

TweenTrack numberTo(double& number, double value);
TweenTrack alphaTo(DisplayObject& object, double alpha);
TweenTrack xTo(DisplayObject& object, double x);
TweenTrack yTo(DisplayObject& object, double y);
/// Both axes, from the horizontal scale.
TweenTrack scaleTo(DisplayObject& object, double scale);
TweenTrack saturationTo(DisplayObject& object, double saturation);
TweenTrack tintTo(DisplayObject& object, Tint tint);
/// Changes the object's first glow; one that has none gets a glow that grows from nothing.
TweenTrack glowTo(DisplayObject& object, GlowFilter glow);

} // namespace runtime
