/*
 * Plays a timeline through a frame task in the Animate phase; all moves between frames go through
 * enter().
 */
#include "runtime/display/Clip.h"

#include "runtime/core/time/Scheduler.h"
#include "runtime/system/Application.h"

#include <algorithm>

namespace runtime {

Clip::Clip(int totalFrames) : totalFrames_(std::max(totalFrames, 1)) {}

void Clip::play() {
    if (playing())
        return;
    playback_ = Application::current().scheduler().onFrame(FramePhase::Animate, [this] {
        if (totalFrames_ > 1)
            gotoAndPlay(currentFrame_ % totalFrames_ + 1);
    });
}

void Clip::stop() {
    playback_.cancel();
}

void Clip::gotoAndStop(int frame) {
    stop();
    enter(frame);
}

void Clip::gotoAndPlay(int frame) {
    // Started before entering, so that a FRAME_ENTERED listener can still stop the clip.
    play();
    enter(frame);
}

void Clip::enter(int frame) {
    currentFrame_ = std::clamp(frame, 1, totalFrames_);
    dispatchEvent(Event(FRAME_ENTERED));
}

} // namespace runtime
