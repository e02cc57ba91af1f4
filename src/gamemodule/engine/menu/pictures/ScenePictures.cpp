/*
 * Gives the menu items guarded access to the scene pictures and their thumbnail areas, so that a
 * missing list, entry or element comes back as an empty result.
 */
#include "gamemodule/engine/menu/pictures/ScenePictures.h"

#include "gamemodule/engine/assets/AssetLibrary.h"
#include "gamemodule/engine/playerUnique/DataXML.h"
#include "runtime/core/Error.h"
#include "runtime/display/Bitmap.h"

namespace gamemodule::ScenePictures {

using namespace runtime;

std::size_t count() {
    const auto images = AssetLibrary::getDataArray("images");
    return images ? images->size() : 0;
}

PicturePtr picture(std::size_t index) {
    // Also catches a negative int, which becomes a huge index on conversion, and a missing list,
    // whose count is 0.
    if (index >= count())
        return nullptr;
    const auto bitmap = std::dynamic_pointer_cast<Bitmap>(AssetLibrary::getDataArray("images")->at(index));
    return bitmap ? bitmap->picture() : nullptr;
}

std::optional<Rect> thumbArea(std::size_t index) {
    const auto sets = DataXML::xml().children("imageSet");
    // The `imageSet` elements are matched by their position, not by an id.
    const XmlElement area = index < sets.size() ? sets[index].child("thumbArea") : XmlElement();
    if (!area)
        return std::nullopt;
    return Rect{area.number("x"), area.number("y"), area.number("width"), area.number("height")};
}

PicturePtr tryCut(const std::function<PicturePtr()>& cut) {
    try {
        return cut();
    } catch (const Error&) {
        return nullptr;
    }
}

} // namespace gamemodule::ScenePictures
