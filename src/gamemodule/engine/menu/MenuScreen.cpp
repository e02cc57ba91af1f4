/*
 * Shows one menu from its element: builds the items, runs the load action, starts the timers and
 * runs the enter actions. Any of these actions may dispose the screen, so active_ is tested again
 * between the steps. Disposal runs the exit actions, then lets timers and items go.
 */
#include "gamemodule/engine/menu/MenuScreen.h"

#include "gamemodule/engine/core/ActionManager.h"
#include "gamemodule/engine/menu/MenuItem.h"
#include "gamemodule/engine/menu/TimerItem.h"

#include <algorithm>
#include <utility>

namespace gamemodule {

using namespace runtime;

MenuScreen::MenuScreen(XmlElement menu) : renderData_(std::move(menu)) {}

MenuScreen::~MenuScreen() = default;

void MenuScreen::renderMenu() {
    active_ = true;
    buildItems();
    if (active_ && renderData_.has("onLoadAction"))
        ActionManager::doAction(renderData_.attribute("onLoadAction"));
    // Disposal has already cleared the timers; those added after it would go on running.
    if (!active_)
        return;

    for (const XmlElement& timer : renderData_.children("timer"))
        timerList_.push_back(std::make_unique<TimerItem>(timer));
    runActions("enterAction");
}

void MenuScreen::dispose() {
    // The flag falls before the exit actions run, so an exit action that disposes the screen again
    // goes straight to the clearing.
    if (std::exchange(active_, false))
        runActions("exitAction");

    timerList_.clear();
    while (!menuList_.empty()) {
        menuList_.back()->dispose();
        menuList_.pop_back();
    }
}

void MenuScreen::update() {
    // Walks a copy, because an item's re-creation may dispose the screen and empty menuList_;
    // active_ then skips the rest.
    for (const auto& holder : std::vector(menuList_)) {
        if (active_ && holder->myData.attribute("medium") != "bitmap")
            holder->update();
    }
}

bool MenuScreen::registerClick(double x, double y) {
    const auto keepAlive = shared();
    bool taken = false;
    // By index: a click that changes the menu empties the list.
    for (std::size_t index = 0; index < menuList_.size(); ++index)
        taken |= menuList_[index]->registerClick(x, y);
    return taken;
}

void MenuScreen::removeCPMstar() {
    for (const auto& holder : menuList_) {
        if (holder->myData.attribute("type") == "cpmstar")
            removeChild(*holder);
    }
}

std::vector<ImageExport> MenuScreen::exportPNGs() {
    std::vector<ImageExport> pictures;
    for (const auto& holder : menuList_)
        std::ranges::move(holder->exportPNG(), std::back_inserter(pictures));
    return pictures;
}

void MenuScreen::buildItems() {
    for (const XmlElement& item : renderData_.children("item")) {
        const auto holder = MenuItem::create(*this, item);
        // A holder that ended the screen while being created is never listed; createItem() has
        // already disposed its item.
        if (!active_)
            return;
        menuList_.push_back(holder);
        addChild(holder);
        // A game element may also act on reaching the stage.
        if (!active_)
            return;
    }
}

void MenuScreen::runActions(std::string_view elementName) const {
    for (const XmlElement& element : renderData_.children(elementName))
        ActionManager::doAction(element.attribute("action"));
}

} // namespace gamemodule
