#pragma once

#include "gamemodule/engine/menu/items/CustomButton.h"

namespace gamemodule {

/// A button that pulls its `state` children again whenever the variable `varName` changes.
class CustomButtonWithStates : public CustomButton {
public:
    using CustomButton::CustomButton;

protected:
    void checkStates() override;

private:
    void updateItem();

    std::optional<std::string> myVarValue_ = "undefined";
};

} // namespace gamemodule
