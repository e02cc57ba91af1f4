#pragma once

#include "gamemodule/engine/transitions/core/TransitionBase.h"
#include "runtime/imaging/WaterRipple.h"

#include <memory>

namespace gamemodule {

/// A cross-fade under water: a short shower of drops, and a wake behind the pointer.
class RippleTransition : public TransitionBase {
public:
    RippleTransition() : TransitionBase("Ripple") {}

    void run() override;
    void update() override;
    void stop() override;

private:
    std::shared_ptr<runtime::WaterRipple> water_;
};

} // namespace gamemodule
