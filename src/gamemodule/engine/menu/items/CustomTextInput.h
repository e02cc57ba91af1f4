#pragma once

#include "gamemodule/engine/menu/MenuItemBase.h"

namespace gamemodule {

/// A one-line field that writes its text into the variable `editVar` on every frame. The variable reaches the field
/// only through the action "updateToVariable". With another medium than "text" it is a plain item.
class CustomTextInput : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

protected:
    void finishConstruction() override;
    void checkStates() override;

private:
    bool bound() const;
    void updateToVariable();
};

} // namespace gamemodule
