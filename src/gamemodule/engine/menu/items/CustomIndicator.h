#pragma once

#include "gamemodule/engine/menu/MenuItemBase.h"

namespace gamemodule {

/// A text that follows the variables of its placeholders.
class CustomIndicator : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

protected:
    void checkStates() override;

private:
    bool keepUpdating_ = true;
};

} // namespace gamemodule
