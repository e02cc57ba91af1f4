#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Handle.h"

#include <functional>
#include <string_view>

namespace runtime {

enum class Easing { Linear, QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut, CubicInOut, BackOut, BounceInOut };

/// The eased share of the way at `progress`, 0 to 1.
double ease(Easing easing, double progress);

struct TweenOptions {
    static constexpr int ENDLESS = -1;

    double seconds = 1;
    double delaySeconds = 0;
    Easing easing = Easing::QuadOut;
    /// Further runs after the first, each from the same start value.
    int repeat = 0;
    /// A tween that starts (after its delay) ends the running tweens of the same property of the same object, without
    /// their onComplete, unless it runs alongside them. Where two run, the one made later writes last.
    bool alongside = false;
    Callback<> onStep;
    Callback<> onComplete;
};

/// One property of one object on its way to a value; see Tracks.h.
struct TweenTrack {
    const void* target = nullptr;
    std::string_view property;
    /// Called when the tween starts: reads the start value and gives the function that sets a share of the way.
    std::function<std::function<void(double share)>()> begin;
};

/// Steps with every frame, by the clock. The handle must not outlive the track's target.
Handle tween(TweenTrack track, TweenOptions options);

} // namespace runtime
