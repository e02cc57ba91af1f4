/*
 * Finds menus by name and keeps one screen on show, replacing it when another menu is asked for.
 * renderMenu() records the name and the transition settings in GameState, starts the menu's audio
 * and then swaps the screens. Exit and load actions run in the middle of that swap and may ask for
 * a further menu, so the order of steps in replaceScreen() matters.
 */
#include "gamemodule/engine/menu/MenuScreenManager.h"

#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/TransitionManager.h"
#include "gamemodule/engine/core/ActionManager.h"
#include "gamemodule/engine/externalAPIs/StatsManager.h"
#include "gamemodule/engine/menu/MenuScreen.h"
#include "gamemodule/engine/playerUnique/DataXML.h"

#include <algorithm>

namespace gamemodule {

using namespace runtime;

namespace {

void recordTransition(const XmlElement& menu) {
    // Both flags are written for every menu found, so a menu without its own transition switches
    // off the one before it; the old transition name and time stay in GameState, unused flags or
    // not.
    GameState::set("useCustomTransition", menu.has("transition"));
    if (menu.has("transition"))
        GameState::set("transitionToUse", menu.attribute("transition"));

    GameState::set("useCustomTransitionTime", menu.has("transitionTime"));
    if (menu.has("transitionTime"))
        GameState::set("customTransitionTime", menu.number("transitionTime"));
}

} // namespace

MenuScreenManager::MenuScreenManager() : document_(DataXML::xml()), prefix_(GameState::get("menuAppend").toText()) {
    setVisible(false);
    if (GameState::vars().disableMenuTransitions != "true") {
        addChild(std::make_shared<TransitionManager>(0, 0, toInt(GameState::vars().nativeGameWidth),
                                                     toInt(GameState::vars().nativeGameHeight)));
    }
}

void MenuScreenManager::renderMenu(const std::string& name, bool /*skipTransition*/, bool skipAudio) {
    const auto keepAlive = shared();
    if (auto* const stats = StatsManager::REFERENCE())
        stats->customMetric(name, "menuScreens");
    GameState::set("currentMenuName", name);

    const XmlElement menu = findMenu(name);
    if (menu)
        recordTransition(menu);
    // A menuAudio of "theme" runs the action "playMenuAudio,theme".
    if (menu.has("menuAudio") && !skipAudio)
        ActionManager::doAction("playMenuAudio," + menu.attribute("menuAudio"));

    setVisible(true);
    setAlpha(1);
    replaceScreen(menu);
}

void MenuScreenManager::hide() {
    setVisible(false);
    // The disposed screen stays in currentMenu_. The next replaceScreen() disposes it once more,
    // which runs no exit action again, and takes it off the display.
    if (const auto screen = currentMenu_)
        screen->dispose();
}

void MenuScreenManager::update() {
    if (const auto screen = currentMenu_)
        screen->update();
}

std::vector<ImageExport> MenuScreenManager::exportPNGs() {
    std::vector<ImageExport> pictures;
    for (const XmlElement& menu : DataXML::xml().children("menu")) {
        // Each menu is really shown, with its actions and audio, and the menu on show before is
        // not brought back.
        renderMenu(menu.attribute("id"));
        std::ranges::move(currentMenu_->exportPNGs(), std::back_inserter(pictures));
    }
    return pictures;
}

XmlElement MenuScreenManager::findMenu(const std::string& name) const {
    // With the prefix "m_", the name "shop" looks for "m_shop", then for the id "m_root", then for
    // the label "m_root". If all fail the null element is returned and the screen is empty.
    if (const XmlElement menu = document_.findChild("menu", "id", prefix_ + name))
        return menu;
    const std::string root = prefix_ + "root";
    const XmlElement menu = document_.findChild("menu", "id", root);
    return menu ? menu : document_.findChild("menu", "label", root);
}

void MenuScreenManager::replaceScreen(const XmlElement& menu) {
    if (const auto leaving = currentMenu_) {
        leaving->dispose();
        // An exit action has shown another menu meanwhile; that newer request wins and this one is
        // dropped.
        if (currentMenu_ != leaving)
            return;
        removeChild(*leaving);
    }

    const auto screen = std::make_shared<MenuScreen>(menu);
    // At index 0 the screen lies beneath the transition manager that the constructor added.
    addChildAt(screen, 0);
    // Set before rendering, so that actions run by the new screen reach it through this manager
    // and not the old one.
    currentMenu_ = screen;
    screen->renderMenu();
}

} // namespace gamemodule
