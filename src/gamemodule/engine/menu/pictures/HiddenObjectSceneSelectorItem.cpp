/*
 * Sizes the scene grid by the game variable `totalScenes` instead of the list "images", and cuts a
 * thumbnail by the scene's `cropOffset` alone, without looking at any `thumbArea`.
 */
#include "gamemodule/engine/menu/pictures/HiddenObjectSceneSelectorItem.h"

#include "gamemodule/engine/GameState.h"

namespace gamemodule {

using namespace runtime;

int HiddenObjectSceneSelectorItem::totalScenes() const {
    return toInt(GameState::vars().totalScenes);
}

std::string HiddenObjectSceneSelectorItem::prebuiltName(int scene) const {
    return "images/thumbs/" + std::to_string(scene) + ".jpg";
}

PicturePtr HiddenObjectSceneSelectorItem::cutThumbnail(int scene, const Picture& picture) const {
    return stripOrWhole(scene, picture);
}

} // namespace gamemodule
