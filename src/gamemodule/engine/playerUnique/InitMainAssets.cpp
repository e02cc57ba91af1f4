/*
 * Registers the module's promotion picture if it is embedded, then the scene pictures under the
 * name "images", where ScenePictures looks them up.
 */
#include "gamemodule/engine/playerUnique/InitMainAssets.h"

#include "runtime/modules/Module.h"

namespace gamemodule {

using namespace runtime;

namespace {

constexpr char PROMOTION[] = "images/menu/glimmer.jpg";

} // namespace

InitMainAssets::InitMainAssets(std::optional<AssetLibrary::DataArray> images) {
    if (const auto asset = Module::current().findAsset(PROMOTION))
        AssetLibrary::registerAsset(PROMOTION, AssetLibrary::instantiate(*asset));
    // Without a list, nothing is registered under that name.
    if (images)
        AssetLibrary::registerDataArray("images", std::move(*images));
}

} // namespace gamemodule
