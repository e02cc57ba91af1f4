#pragma once

#include "gamemodule/engine/transitions/core/TransitionBase.h"

namespace gamemodule {

/// Each half of the picture slides to the left on its own, with a black seam between them.
class SlideLeftSplitTransition : public TransitionBase {
public:
    SlideLeftSplitTransition() : TransitionBase("Slide-Left (Split)") {}

    void run() override;
    void update() override;
    void stop() override;

private:
    /// For each half: its outgoing part, followed by its incoming part.
    runtime::PicturePtr leftStrip_;
    runtime::PicturePtr rightStrip_;
};

} // namespace gamemodule
