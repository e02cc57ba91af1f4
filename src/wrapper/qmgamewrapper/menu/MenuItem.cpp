/*
 * Picks a class by the element's "type", builds the item and places it inside this holder.
 */
#include "wrapper/qmgamewrapper/menu/MenuItem.h"

#include "wrapper/qmgamewrapper/menu/CustomButton.h"

namespace wrapper {

using namespace runtime;

namespace {

std::shared_ptr<MenuItemBase> makeItem(const MenuScreen& screen, const XmlElement& element) {
    const std::string type = element.attribute("type");
    if (type == "static")
        return std::make_shared<MenuItemBase>(screen, element);
    if (type == "button")
        return std::make_shared<CustomButton>(screen, element);
    return nullptr;
}

} // namespace

// makeItem() reads myData, not the moved-from parameter, so myData must stay declared before
// myItem.
MenuItem::MenuItem(const MenuScreen& screen, XmlElement itemElement)
    : myData(std::move(itemElement)), myItem(makeItem(screen, myData)) {
    // An unknown type leaves an empty holder, without position or name.
    if (!myItem)
        return;
    // Called from here because create() relies on virtual steps, which a base constructor could
    // not dispatch to CustomButton.
    myItem->create();
    addChildAt(myItem, 0);

    setPosition(myData.number("x"), myData.number("y"));
    setVisible(myData.attribute("visible", "true") == "true");
    setName(myData.attribute("name"));
    if (myData.attribute("mouseEnabled") == "false") {
        setMouseEnabled(false);
        setMouseChildren(false);
    }
}

} // namespace wrapper
