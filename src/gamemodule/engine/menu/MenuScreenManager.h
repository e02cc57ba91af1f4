#pragma once

#include "gamemodule/engine/core/Latest.h"
#include "gamemodule/engine/menu/ImageExport.h"
#include "runtime/display/Sprite.h"
#include "runtime/xml/XmlElement.h"

#include <memory>
#include <string>
#include <vector>

namespace gamemodule {

class MenuScreen;

/// Shows one menu of the config document at a time. Invisible until its first renderMenu().
class MenuScreenManager : public runtime::Sprite {
public:
    MenuScreenManager();

    /// The manager constructed last.
    static MenuScreenManager* REFERENCE() { return Latest<MenuScreenManager>::find(); }

    /// Disposes the current screen and builds the named one within the call; a name without a menu shows "root".
    /// When an exit action of the current screen asks for a menu too, that later request wins.
    void renderMenu(const std::string& name, bool skipTransition = false, bool skipAudio = false);
    /// Disposes the current screen, which stays current until the next renderMenu().
    void hide();
    void update();
    void setXML(runtime::XmlElement document) { document_ = std::move(document); }
    /// Really shows every menu of the config document in turn, with its actions.
    std::vector<ImageExport> exportPNGs();

    /// Null before the first renderMenu().
    const std::shared_ptr<MenuScreen>& currentMenu() const { return currentMenu_; }

    // Changes are immediate and the manager subscribes to nothing, so these have nothing to do.
    void cleanUp() {}
    void refresh() {}
    void hideDone() {}

private:
    runtime::XmlElement findMenu(const std::string& name) const;
    void replaceScreen(const runtime::XmlElement& menu);

    runtime::XmlElement document_;
    std::string prefix_;
    std::shared_ptr<MenuScreen> currentMenu_;
    Latest<MenuScreenManager> latest_{*this};
};

} // namespace gamemodule
