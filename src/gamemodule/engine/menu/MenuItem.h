#pragma once

#include "gamemodule/engine/menu/ImageExport.h"
#include "runtime/display/Sprite.h"
#include "runtime/xml/XmlElement.h"

#include <memory>
#include <vector>

namespace gamemodule {

class MenuItemBase;
class MenuScreen;

/// Holds and places the item that an `item` element's `type` names. It stays empty for an unknown type.
class MenuItem : public runtime::Sprite {
public:
    /// Constructs the holder and creates its item.
    static std::shared_ptr<MenuItem> create(MenuScreen& screen, runtime::XmlElement item);

    MenuItem(MenuScreen& screen, runtime::XmlElement item);

    /// Makes the item anew and works out the holder's position; the item before it is disposed.
    /// So is the new one, if making it has changed the menu.
    void createItem();
    void update() { createItem(); }
    /// Puts a copy of `item` in the place of myData, in the document too, and makes the item anew.
    void updateData(const runtime::XmlElement& item);
    void triggerAction();
    void dispose();
    bool registerClick(double x, double y);
    std::vector<ImageExport> exportPNG();

    const std::shared_ptr<MenuItemBase>& myItem() const { return myItem_; }

    runtime::XmlElement myData;

private:
    std::weak_ptr<MenuScreen> screen_;
    std::shared_ptr<MenuItemBase> myItem_;
};

} // namespace gamemodule
