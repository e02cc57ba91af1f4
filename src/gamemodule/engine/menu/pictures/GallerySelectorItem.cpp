/*
 * Cuts thumbnails out of the scene pictures and sets them in one row, centred when there is room
 * to spare. The thumbs are stored by picture number with null for gaps, so the number given to a
 * thumb remains that of its picture. create() has to fill this list before it positions anything;
 * checkStates() then updates the thumbs.
 */
#include "gamemodule/engine/menu/pictures/GallerySelectorItem.h"

#include "gamemodule/engine/menu/ItemRules.h"
#include "gamemodule/engine/menu/pictures/GridLayout.h"
#include "gamemodule/engine/menu/pictures/ImageSelectorThumb.h"
#include "gamemodule/engine/menu/pictures/ScenePictures.h"
#include "runtime/imaging/Resize.h"

namespace gamemodule {

using namespace runtime;

namespace {

// Generous, so that normally the height decides: an area of 400 by 300 fitted to a height of 90
// becomes 120 wide.
constexpr double MAX_THUMBNAIL_WIDTH = 1000;

PicturePtr cutThumbnail(std::size_t index, double height) {
    const PicturePtr picture = ScenePictures::picture(index);
    const auto area = ScenePictures::thumbArea(index);
    if (!picture || !area)
        return nullptr;
    return ScenePictures::tryCut([&] {
        return resize(*crop(*picture, *area), {MAX_THUMBNAIL_WIDTH, height}, ResizeStyle::Fit);
    });
}

} // namespace

void GallerySelectorItem::create() {
    MenuItemBase::create();
    fillSceneThumbArray();
    positionThumbs();
}

void GallerySelectorItem::checkStates() {
    for (const auto& thumb : sceneThumbArray_) {
        if (thumb)
            thumb->update();
    }
    MenuItemBase::checkStates();
}

void GallerySelectorItem::fillSceneThumbArray() {
    const GridLayout grid(myData);
    // Margins lie above, between and below the rows: height 220, margin 10 and two rows give (220
    // - 30) / 2 = 95.
    const double maxSceneHeight = (grid.height - grid.vMargin * (grid.vCount + 1)) / grid.vCount;
    sceneThumbArray_.resize(ScenePictures::count());
    for (std::size_t index = 0; index < sceneThumbArray_.size(); ++index) {
        if (const PicturePtr picture = cutThumbnail(index, maxSceneHeight))
            sceneThumbArray_[index] = std::make_shared<ImageSelectorThumb>(picture, "galleryScene", toText(index));
    }
}

void GallerySelectorItem::positionThumbs() {
    const GridLayout grid(myData);
    const auto layer = addChild(std::make_shared<Sprite>());
    double x = grid.hMargin;
    for (std::size_t column = 0; column < sceneThumbArray_.size() && column < grid.hCount; ++column) {
        if (const auto& thumb = sceneThumbArray_[column]) {
            layer->addChild(thumb)->setPosition(x, grid.vMargin);
            // Ends as the full row width with both outer margins: margin 10 and thumbs of 100 and
            // 120 give 10, 120, 250. A gap takes no room.
            x += thumb->width() + grid.hMargin;
        }
    }

    // A row that fills the width stays at the left without a background. One of 250 in a width of
    // 400 moves to 75.
    if (x < grid.width && !layer->children().empty()) {
        if (const auto color = myData.findAttribute("backgroundColor"))
            layer->graphics().fillRect({0, 0, x, grid.height}, SolidFill{ItemRules::toColor(*color)});
        layer->setX((grid.width - x) / 2);
    }
}

} // namespace gamemodule
