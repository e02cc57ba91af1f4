#pragma once

#include "gamemodule/engine/menu/MenuItemBase.h"

namespace runtime {
class ParticleRenderer;
}

namespace gamemodule {

/// Shows the effect that `effectName` names, "snow", "smoke" or "fire", above the item's medium.
class ParticleEffectItem : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

    /// Stops the effect where it is.
    void dispose() override;

protected:
    void create() override;

private:
    std::shared_ptr<runtime::ParticleRenderer> renderer_;
};

} // namespace gamemodule
