/*
 * Compares a variable's text with the one last seen and, on a difference, reads the item's values
 * again.
 */
#include "gamemodule/engine/menu/items/CustomButtonWithStates.h"

#include "gamemodule/engine/GameState.h"

namespace gamemodule {

void CustomButtonWithStates::checkStates() {
    CustomButton::checkStates();
    auto value = GameState::get(myData.attribute("varName")).toOptionalText();
    if (value != myVarValue_) {
        myVarValue_ = std::move(value);
        updateItem();
    }
}

void CustomButtonWithStates::updateItem() {
    getDefaultValues();
    // Applies the new values through the pointer-out look, even under the pointer.
    buttonOut();
}

} // namespace gamemodule
