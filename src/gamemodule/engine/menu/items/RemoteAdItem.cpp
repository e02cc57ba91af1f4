/*
 * Paints the ad's space and requests the unit into a child loader, which is kept until unload() or
 * dispose().
 */
#include "gamemodule/engine/menu/items/RemoteAdItem.h"

#include "gamemodule/game/Preloader.h"
#include "runtime/modules/Loader.h"
#include "runtime/system/Descriptor.h"

#include <utility>

namespace gamemodule {

using namespace runtime;

namespace {

constexpr Rect AD_SPACE{0, 0, 300, 250};

} // namespace

void RemoteAdItem::finishConstruction() {
    graphics().fillRect(AD_SPACE, SolidFill{0x000000});
    // Brings the visibility up to date first, because the next line decides by it whether to send
    // a request.
    checkStates();
    if (!visible() || Preloader::gameInBuilder())
        return;

    loader_ = addChild(std::make_shared<Loader>());
    loader_->load(buildSetting("adUnitServer") + "?" + query(), {.allowPrograms = false, .shareDomain = false});
}

void RemoteAdItem::dispose() {
    unload();
    MenuItemBase::dispose();
}

void RemoteAdItem::unload() {
    // Clearing loader_ first makes a repeated call harmless, such as dispose() after unload().
    if (const auto loader = std::exchange(loader_, nullptr)) {
        loader->unloadAndStop();
        removeChild(*loader);
    }
}

} // namespace gamemodule
