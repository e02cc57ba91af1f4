/*
 * Cuts thumbnails for the pictures in the list "images", trying three sources in order: the
 * `thumbArea` from the config, the whole picture or strip if `useFullImage` is set, and else the
 * middle half of a reduced copy.
 */
#include "gamemodule/engine/menu/pictures/SceneSelectorItem.h"

#include "gamemodule/engine/menu/pictures/ScenePictures.h"
#include "runtime/imaging/Resize.h"

namespace gamemodule {

using namespace runtime;

namespace {

constexpr Argb BLACK = 0xFF000000;

/// The middle half of the longer side, moved along it by `shift` times its own length.
Rect middleHalf(Rect area, double shift) {
    // An 800 by 600 area becomes 400 wide at x = 200, and a shift of 0.5 moves it to x = 400,
    // flush with the right edge. The old x or y is overwritten, so the area must start at the
    // origin.
    const bool wide = area.width > area.height;
    double& length = wide ? area.width : area.height;
    length /= 2;
    (wide ? area.x : area.y) = length / 2 + shift * length;
    return area;
}

} // namespace

int SceneSelectorItem::totalScenes() const {
    return static_cast<int>(ScenePictures::count());
}

std::string SceneSelectorItem::prebuiltName(int scene) const {
    return "images/thumb_" + std::to_string(scene) + ".png";
}

PicturePtr SceneSelectorItem::cutThumbnail(int scene, const Picture& picture) const {
    // The area is in pixels of the full picture, so this cut is made without reducing first.
    if (const auto area = ScenePictures::thumbArea(scene))
        return crop(picture, *area, BLACK);
    if (myData.attribute("useFullImage") == "true")
        return stripOrWhole(scene, picture);

    const PicturePtr copy = reduced(picture);
    return crop(*copy, middleHalf(copy->rect(), cropOffset(scene).number("percent")), BLACK);
}

} // namespace gamemodule
