/*
 * Gives the benchmarks a painted test application with the shipped game's menus and packages, and
 * the encoded pictures of a package as a decoding yardstick. Menus need the module and variables
 * set up before the menu package is loaded, and the manager comes last.
 */
#include "bench/inProcess/Harness.h"

#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/assets/AssetLibrary.h"
#include "gamemodule/engine/menu/MenuScreenManager.h"
#include "gamemodule/engine/playerUnique/DataXML.h"
#include "gamemodule/engine/playerUnique/GameData.h"
#include "runtime/modules/Module.h"

namespace bench {

using namespace runtime;
using namespace gamemodule;

namespace {

constexpr char GAME_NAME[] = "tessaroon";

std::shared_ptr<Module> openShipped(const std::string& path) {
    return Module::open(support::readFile(support::shippedPackageDirectory() + "/" + path));
}

} // namespace

std::vector<Rect> Harness::paintFrame() {
    // Frames run first, so that the update paints the changes they made.
    frames();
    return surface.update();
}

MenuScreenManager& Harness::prepareMenus() {
    Module::makeCurrent(openShipped("game.qmm"));
    GameState::init();
    GameState::applyGameVars(DataXML::presetGameVars());
    GameState::vars().totalScenes = GameData::xml().child("levelOrder").children("level").size();
    loadPackage("menuEmbed.qmm");

    const auto manager = stage().addChild(std::make_shared<MenuScreenManager>());
    // Its enter actions set the palette.
    manager->renderMenu("preloader");
    // The local pointer ends here, so the stage has to keep the manager for the reference to stay
    // good.
    return *manager;
}

void Harness::loadPackage(const std::string& fileName) {
    bool loaded = false;
    GameState::vars().gameName = GAME_NAME;
    AssetLibrary::loadAssetPackage(fileName, [&] { loaded = true; });
    settle();
    // The flag is set only by the load's callback, so a load that has not called back once things
    // settle ends in an error instead of a meaningless timing.
    if (!loaded)
        throw Error("The package " + fileName + " did not load");
}

EncodedPictures::EncodedPictures(const std::string& fileName) {
    const auto package = openShipped(std::string(GAME_NAME) + "/" + fileName);
    for (const auto& asset : package->assetDataArray()) {
        if (asset.kind() == AssetClass::Kind::Picture)
            pictures_.push_back(asset.bytes());
    }
}

std::vector<PicturePtr> EncodedPictures::decode() const {
    std::vector<PicturePtr> decoded;
    for (const Bytes& bytes : pictures_)
        decoded.push_back(Picture::decode(bytes));
    // A caller that drops the result also frees the pictures within the call's expression, so a
    // timing around it includes that.
    return decoded;
}

} // namespace bench
