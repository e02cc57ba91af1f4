#pragma once

#include "EngineTest.h"
#include "gamemodule/engine/core/MouseEmulator.h"
#include "gamemodule/engine/menu/MenuItem.h"
#include "gamemodule/engine/menu/MenuItemBase.h"
#include "gamemodule/engine/menu/MenuScreen.h"
#include "gamemodule/engine/menu/MenuScreenManager.h"
#include "gamemodule/engine/playerUnique/DataXML.h"
#include "runtime/text/TextField.h"

namespace gamemodule {

/// A menu screen manager on a black stage, without the rest of the game. The action "note" is recorded in `fired`.
class MenuTest : public EngineTest {
public:
    static constexpr runtime::Rgb BLACK = 0x000000;
    static constexpr runtime::Rgb WHITE = 0xFFFFFF;
    static constexpr runtime::Rgb RED = 0xFF0000;
    static constexpr runtime::Rgb GREEN = 0x00FF00;
    static constexpr runtime::Rgb BLUE = 0x0000FF;

    MenuTest() { begin(); }

    /// To be called again after restart().
    void begin() {
        prepare();
        run("setVar,nativeGameWidth,600;setVar,nativeGameHeight,1024");
        manager = stage().addChild(std::make_shared<MenuScreenManager>()).get();
        ActionManager::registerAction("showMenu", [this](const std::string& name) {
            manager->renderMenu(name);
        }).detach();
        watch("note");
    }

    /// Replaces the document's menus and shows "root".
    void showMenus(const std::string& menus) {
        manager->setXML(runtime::XmlElement::parse("<game>" + menus + "</game>"));
        manager->renderMenu("root");
    }
    void show(const std::string& items) { showMenus("<menu id='root'>" + items + "</menu>"); }

    MouseEmulator& emulateMouse() {
        DataXML::config().appendChild("mouseEmulation").setAttribute("enabled", "true");
        return *stage().addChild(std::make_shared<MouseEmulator>());
    }

    static runtime::PicturePtr addPicture(const std::string& name, int width, int height, runtime::Rgb color) {
        const auto picture = runtime::Picture::create(width, height, false, color);
        AssetLibrary::registerBitmap(name, picture);
        return picture;
    }

    MenuItem& holder(std::size_t index = 0) { return *manager->currentMenu()->menuList().at(index); }
    MenuItemBase& item(std::size_t index = 0) { return *holder(index).myItem(); }
    runtime::TextField& field(std::size_t index = 0) {
        return dynamic_cast<runtime::TextField&>(*item(index).children().at(0));
    }
    /// What has fired since the last time, joined by blanks.
    std::string takeFired() { return runtime::join(std::exchange(fired, {}), " "); }

    MenuScreenManager* manager = nullptr;
};

} // namespace gamemodule
