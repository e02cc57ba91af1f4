/*
 * Builds one thumbnail per scene when the item is created and places them on a fixed grid. For
 * each scene a ready-made bitmap wins; otherwise the subclass cuts one from the scene's picture
 * through cutThumbnail(), usually with the help of reduced() or stripOrWhole(). The scene number
 * travels with the thumbnail as its id, and the id, not the position in the array, decides the
 * cell. So the array has to be filled before positionThumbs() runs.
 */
#include "gamemodule/engine/menu/pictures/SceneGridItem.h"

#include "gamemodule/engine/assets/AssetLibrary.h"
#include "gamemodule/engine/menu/pictures/GridLayout.h"
#include "gamemodule/engine/menu/pictures/ScenePictures.h"
#include "gamemodule/engine/menu/pictures/SceneThumb.h"
#include "runtime/imaging/Resize.h"

#include <algorithm>

namespace gamemodule {

using namespace runtime;

namespace {

constexpr int MAX_SCENES = 10000;

} // namespace

void SceneGridItem::create() {
    MenuItemBase::create();
    fillSceneThumbArray();
    positionThumbs();
}

void SceneGridItem::dispose() {
    while (!sceneThumbArray_.empty()) {
        // The local pointer keeps the thumbnail alive through its own dispose(), after it has left
        // the array.
        const std::shared_ptr<SceneThumb> thumb = std::move(sceneThumbArray_.back());
        sceneThumbArray_.pop_back();
        thumb->dispose();
    }
    MenuItemBase::dispose();
}

Size SceneGridItem::cellSize() const {
    const GridLayout grid(myData);
    // Margins lie only between cells, hence one fewer than there are cells. The defaults give
    // (1000 - 10 * 6) / 7, about 134.3, by (650 - 10 * 3) / 4 = 155.
    return {(grid.width - grid.hMargin * (grid.hCount - 1)) / grid.hCount,
            (grid.height - grid.vMargin * (grid.vCount - 1)) / grid.vCount};
}

void SceneGridItem::fillSceneThumbArray() {
    for (int scene = 0, count = std::min(totalScenes(), MAX_SCENES); scene < count; ++scene) {
        if (const PicturePtr picture = thumbnailFor(scene))
            sceneThumbArray_.emplace_back(std::make_shared<SceneThumb>(scene))->receiveBitmapData(picture);
    }
}

PicturePtr SceneGridItem::thumbnailFor(int scene) const {
    if (PicturePtr prebuilt = AssetLibrary::getBitmap(prebuiltName(scene)))
        return prebuilt;
    const PicturePtr picture = ScenePictures::picture(scene);
    if (!picture)
        return nullptr;

    // A cut that fails gives null, and fillSceneThumbArray() then leaves that scene out.
    const PicturePtr thumbnail = ScenePictures::tryCut([&] { return cutThumbnail(scene, *picture); });
    AssetLibrary::registerBitmap("sceneThumb" + std::to_string(scene), thumbnail);
    return thumbnail;
}

void SceneGridItem::positionThumbs() {
    const GridLayout grid(myData);
    const auto [maxSceneWidth, maxSceneHeight] = cellSize();
    const int columns = toInt(grid.hCount);
    // Guards the division and the remainder below against zero columns.
    if (columns < 1)
        return;

    for (const auto& thumb : sceneThumbArray_) {
        // With 7 columns, scene 9 lands in row 1, column 2.
        const int row = thumb->myID() / columns;
        const int column = thumb->myID() % columns;
        // Thumbnails below the last row stay in the array without a parent, which
        // SceneThumb::followEmulatedCursor() relies on to ignore them.
        if (row < grid.vCount) {
            thumb->constrain(maxSceneWidth, maxSceneHeight);
            thumb->setPosition(column * (maxSceneWidth + grid.hMargin), row * (maxSceneHeight + grid.vMargin));
            addChild(thumb);
        }
    }
}

PicturePtr SceneGridItem::reduced(const Picture& picture) const {
    const Size cell = cellSize();
    return resize(picture, {2 * cell.width, 2 * cell.height}, ResizeStyle::Fit);
}

XmlElement SceneGridItem::cropOffset(int scene) const {
    for (const XmlElement& offset : myData.children("cropOffset")) {
        // The default of -1 keeps an element without `id` from matching scene 0.
        if (offset.number("id", -1) == scene)
            return offset;
    }
    return {};
}

PicturePtr SceneGridItem::stripOrWhole(int scene, const Picture& picture) const {
    const XmlElement offset = cropOffset(scene);
    if (offset.attribute("mode") != "portrait")
        return reduced(picture);

    Rect strip = picture.rect();
    // Needs the full width, so it comes before the division. In a picture 800 wide, a `percent` of
    // 0 puts the strip at 200 to 400, and 0.5 at 500 to 700.
    strip.x = strip.width / 4 + offset.number("percent") * 0.75 * strip.width;
    strip.width /= 4;
    return reduced(*crop(picture, strip, 0xFFFFFFFF));
}

} // namespace gamemodule
