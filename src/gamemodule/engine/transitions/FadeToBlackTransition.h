#pragma once

#include "gamemodule/engine/transitions/core/TransitionBase.h"

namespace gamemodule {

/// The outgoing picture fades to black, and the incoming one fades in from it.
class FadeToBlackTransition : public TransitionBase {
public:
    FadeToBlackTransition() : TransitionBase("Fade-thru-Black") {}

    void run() override;
    void update() override;
};

} // namespace gamemodule
