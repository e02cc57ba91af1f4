#include "gamemodule/engine/menu/items/CustomStateButton.h"

#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/core/ActionManager.h"

namespace gamemodule {

using namespace runtime;

std::string CustomStateButton::getBaseText() const {
    const bool on = GameState::isTrue(myData.attribute("varName"));
    return myData.attribute(on ? "trueStateText" : "falseStateText");
}

void CustomStateButton::buttonClick() {
    const std::string action = myData.attribute("action");
    if (action == "toggleVar") {
        const std::string name = myData.attribute("varName");
        GameState::set(name, GameState::get(name) == "true" ? "false" : "true");
    }
    // A bare "toggleVar" lacks its argument, so the dispatcher's error ends the click here.
    ActionManager::doAction(action);
    setText();
    fireSound("buttonClickSound");
}

} // namespace gamemodule
