#pragma once

#include "runtime/display/Sprite.h"

namespace runtime {

/// A sprite with a timeline. Frames count from 1; a playing clip moves on with each frame of the stage and loops.
class Clip : public Sprite {
public:
    /// Sent whenever the clip has moved to a frame, also by a jump to the frame on which it stands.
    static constexpr EventType<Event> FRAME_ENTERED{"frameEntered"};

    /// Made stopped on frame 1.
    explicit Clip(int totalFrames = 1);

    int totalFrames() const { return totalFrames_; }
    int currentFrame() const { return currentFrame_; }
    bool playing() const { return playback_.active(); }

    void play();
    void stop();
    /// A frame outside the timeline is taken as the nearest one.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);

private:
    void enter(int frame);

    int totalFrames_;
    int currentFrame_ = 1;
    Handle playback_;
};

using ClipPtr = std::shared_ptr<Clip>;

} // namespace runtime
