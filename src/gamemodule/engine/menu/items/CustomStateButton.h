#pragma once

#include "gamemodule/engine/menu/items/CustomButton.h"

namespace gamemodule {

/// A switch whose text says whether the variable `varName` is on. It takes clicks also while it is disabled.
class CustomStateButton : public CustomButton {
public:
    using CustomButton::CustomButton;

protected:
    std::string getBaseText() const override;
    void buttonClick() override;
};

} // namespace gamemodule
