#pragma once

#include "gamemodule/engine/transitions/core/TransitionBase.h"

namespace gamemodule {

/// The outgoing picture fades away over the incoming one.
class CrossFadeTransition : public TransitionBase {
public:
    CrossFadeTransition() : TransitionBase("Cross-Fade") {}

    void run() override;
    void update() override;
};

} // namespace gamemodule
