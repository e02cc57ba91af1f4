#include "gamemodule/engine/menu/items/GameElementItem.h"

#include "gamemodule/engine/GameElement.h"
#include "gamemodule/engine/assets/AssetLibrary.h"
#include "gamemodule/engine/core/ActionManager.h"

namespace gamemodule {

void GameElementItem::finishConstruction() {
    const auto myGameElement = AssetLibrary::getGameElement(myData.attribute("id"));
    if (!myGameElement)
        return;

    myGameElement->receiveData(myData);
    ActionManager::doAction("gameElementAddedToStage");
    // Either call may have shown another menu, whose own host must keep the element.
    if (screenActive())
        addChild(myGameElement);
}

} // namespace gamemodule
