#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/xml/XmlElement.h"

#include <string>
#include <string_view>

namespace wrapper {

class MenuScreen;

/// Shows the menus of one overlay's document, one at a time.
class MenuScreenManager : public runtime::Sprite {
public:
    /// Followed by an overlay's name, the action that shows one of its menus.
    static constexpr char SHOW_MENU[] = "showMenu";

    MenuScreenManager(runtime::XmlElement document, std::string overlayName);

    /// Builds the menu afresh, even the one that is showing. An unknown id gives an empty screen.
    void renderMenu(std::string_view menuId);

    /// Null until a menu has been shown.
    const std::shared_ptr<MenuScreen>& currentMenu() const { return currentMenu_; }

private:
    runtime::XmlElement document_;
    std::string overlayName_;
    std::shared_ptr<MenuScreen> currentMenu_;
    runtime::Handle showMenuAction_;
};

} // namespace wrapper
