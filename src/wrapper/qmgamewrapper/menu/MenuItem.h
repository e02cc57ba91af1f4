#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/xml/XmlElement.h"

namespace wrapper {

class MenuItemBase;
class MenuScreen;

/// Builds the item that an `item` element describes, and holds it in its place.
class MenuItem : public runtime::Sprite {
public:
    MenuItem(const MenuScreen& screen, runtime::XmlElement itemElement);

    const runtime::XmlElement myData;
    /// Null for an unknown type.
    const std::shared_ptr<MenuItemBase> myItem;
};

} // namespace wrapper
