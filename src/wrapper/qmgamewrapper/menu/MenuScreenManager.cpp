#include "wrapper/qmgamewrapper/menu/MenuScreenManager.h"

#include "wrapper/assets/ActionManager.h"
#include "wrapper/qmgamewrapper/menu/MenuScreen.h"

namespace wrapper {

using namespace runtime;

MenuScreenManager::MenuScreenManager(XmlElement document, std::string overlayName)
    : document_(std::move(document)), overlayName_(std::move(overlayName)) {
    showMenuAction_ = ActionManager::registerAction(
        SHOW_MENU + overlayName_, [this](const Arguments& arguments) { renderMenu(arguments.text(0)); }, 1);
}

void MenuScreenManager::renderMenu(std::string_view menuId) {
    if (currentMenu_) {
        currentMenu_->dispose();
        removeChild(*currentMenu_);
    }
    // Held here as well, because an enter action may replace the screen while it renders.
    const auto screen = std::make_shared<MenuScreen>(document_.findChild("menu", "id", menuId), overlayName_);
    currentMenu_ = screen;
    addChildAt(screen, 0);
    screen->renderMenu();
}

} // namespace wrapper
