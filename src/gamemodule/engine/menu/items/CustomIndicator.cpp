/*
 * Renews its text at each state check, or just once when `updateOnlyOnce` is "true".
 */
#include "gamemodule/engine/menu/items/CustomIndicator.h"

namespace gamemodule {

void CustomIndicator::checkStates() {
    MenuItemBase::checkStates();
    if (keepUpdating_) {
        setText();
        keepUpdating_ = myData.attribute("updateOnlyOnce") != "true";
    }
}

} // namespace gamemodule
