/*
 * Adds pointer behaviour to a drawn menu item: moving over or out rebuilds the filters, and a
 * release runs the actions.
 */
#include "wrapper/qmgamewrapper/menu/CustomButton.h"

#include "runtime/core/Text.h"
#include "runtime/display/input/PointerEvent.h"
#include "wrapper/assets/ActionManager.h"
#include "wrapper/qmgamewrapper/menu/MenuScreenManager.h"
#include "wrapper/qmgamewrapper/settings/GameConfig.h"

namespace wrapper {

using namespace runtime;

void CustomButton::create() {
    // The base builds the item first. It calls applyFilters(), which lands in this class while
    // over_ is still false.
    MenuItemBase::create();
    setButtonMode(true);
    listeners_ += addEventListener(PointerEvent::OVER, [this] { setOver(true); });
    listeners_ += addEventListener(PointerEvent::OUT, [this] { setOver(false); });
    listeners_ += addEventListener(PointerEvent::RELEASE, [this](PointerEvent& release) {
        fireActions();
        // Keeps the release from any listeners that would come after this one.
        release.stopImmediatePropagation();
    });
}

void CustomButton::applyFilters() {
    buildFilters(over_);
}

void CustomButton::setOver(bool over) {
    over_ = over;
    // Leaving restores the colour of the present text and of text set later.
    if (!over && textField) {
        TextFormat format = textField->defaultFormat();
        format.color = values.color;
        textField->setFormat(format);
        textField->setDefaultFormat(format);
    }
    applyFilters();
}

void CustomButton::fireActions() const {
    const std::string showMenu = MenuScreenManager::SHOW_MENU;
    // Splitting comes before variable replacement, so a ";" inside a variable's value does not
    // start another action.
    for (const std::string& action : split(values.action, ";"))
        ActionManager::doAction(replaceFirst(GameConfig::replaceText(action), showMenu, showMenu + parentMenuName));
}

} // namespace wrapper
