#pragma once

#include "gamemodule/engine/menu/MenuItemBase.h"

namespace gamemodule {

/// Shows the game element registered under `id`, after handing it the item element. The element outlives this host.
class GameElementItem : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

protected:
    void finishConstruction() override;
};

} // namespace gamemodule
