/*
 * Starts the game's data and menus inside a test application, so that a benchmark can then show a
 * menu by name. The module is made current first, then come the variables, the embedded menu
 * package and the menu manager.
 */
#include "Harness.h"

#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/assets/AssetLibrary.h"
#include "gamemodule/engine/menu/MenuScreenManager.h"
#include "gamemodule/engine/playerUnique/DataXML.h"
#include "gamemodule/engine/playerUnique/GameData.h"

namespace bench {

using namespace runtime;
using namespace gamemodule;

MenuScreenManager& prepareMenus(Harness& harness) {
    Module::makeCurrent(Module::open(support::readFile(support::shippedPackageDirectory() + "/game.qmm")));
    GameState::init();
    GameState::applyGameVars(DataXML::presetGameVars());
    GameState::vars().totalScenes = GameData::xml().child("levelOrder").children("level").size();
    AssetLibrary::loadAssetPackage("menuEmbed.qmm", {});
    harness.settle();

    const auto manager = harness.stage().addChild(std::make_shared<MenuScreenManager>());
    // Its enter actions set the palette.
    manager->renderMenu("preloader");
    // The local pointer ends here, so the reference is good only while the stage keeps its child.
    return *manager;
}

} // namespace bench
