/*
 * Creates a menu's items in document order and then runs its enter actions, so the actions find
 * the items in place.
 */
#include "wrapper/qmgamewrapper/menu/MenuScreen.h"

#include "wrapper/assets/ActionManager.h"
#include "wrapper/qmgamewrapper/menu/MenuItem.h"
#include "wrapper/qmgamewrapper/menu/MenuItemBase.h"

namespace wrapper {

using namespace runtime;

MenuScreen::MenuScreen(XmlElement menuElement, std::string ownerName)
    : element_(std::move(menuElement)), parentMenuName_(std::move(ownerName)) {}

void MenuScreen::renderMenu() {
    for (const XmlElement& item : element_.children("item"))
        items_.push_back(addChild(std::make_shared<MenuItem>(*this, item)));
    for (const XmlElement& enterAction : element_.children("enterAction"))
        ActionManager::doAction(enterAction.attribute("action"));
}

void MenuScreen::dispose() {
    // Disposes from last to first and empties the list, so a second call does nothing. An item of
    // unknown type has no myItem and is only dropped.
    for (; !items_.empty(); items_.pop_back()) {
        if (const auto& item = items_.back()->myItem)
            item->dispose();
    }
}

} // namespace wrapper
