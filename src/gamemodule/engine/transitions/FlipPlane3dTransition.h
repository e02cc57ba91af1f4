#pragma once

#include "gamemodule/engine/transitions/core/TransitionBase.h"

namespace gamemodule {

/// The picture turns over about its horizontal centre line, and has the incoming one on its back.
class FlipPlane3dTransition : public TransitionBase {
public:
    FlipPlane3dTransition() : TransitionBase("3d View Flip (Vertical)") {}

    void run() override;
    void update() override;
    void stop() override;

private:
    std::shared_ptr<runtime::Bitmap> face_;
    bool flipped_ = false;
};

} // namespace gamemodule
