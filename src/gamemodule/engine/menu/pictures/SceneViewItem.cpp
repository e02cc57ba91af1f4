/*
 * Shows one scene picture and swaps it when the expression `id` changes its result. currentID_
 * holds the last result, so checkStates() touches the bitmap only on a change, and showImage()
 * fits each new picture into the box.
 */
#include "gamemodule/engine/menu/pictures/SceneViewItem.h"

#include "gamemodule/engine/core/Utility.h"
#include "gamemodule/engine/menu/pictures/ScenePictures.h"
#include "runtime/display/Bitmap.h"

#include <algorithm>

namespace gamemodule {

using namespace runtime;

void SceneViewItem::create() {
    // The holder and the index are ready before the base class runs, so a checkStates() during its
    // create() would find both.
    holder_ = std::make_shared<Bitmap>();
    currentID_ = evaluateID();
    MenuItemBase::create();
    addChild(holder_);
    // With another mode the holder stays empty until the index first changes.
    if (myData.attribute("mode", "originalImage") == "originalImage")
        showImage();
}

void SceneViewItem::checkStates() {
    // Freezes the picture and also skips the base class's own check.
    if (myData.attribute("skipUpdate") == "true")
        return;
    if (const auto id = evaluateID(); id != currentID_) {
        currentID_ = id;
        showImage();
    }
    MenuItemBase::checkStates();
}

std::optional<std::size_t> SceneViewItem::evaluateID() const {
    const double value = Utility::calculateValue(myData.attribute("id"));
    const int index = toInt(value);
    // 2 passes, while -1, 2.5 and NaN give nothing.
    return index >= 0 && index == value ? std::optional<std::size_t>(index) : std::nullopt;
}

void SceneViewItem::showImage() {
    // A null picture is passed on too, which removes the previous one.
    holder_->setPicture(currentID_ ? ScenePictures::picture(*currentID_) : nullptr);
    if (holder_->picture() && myData.attribute("contrainImageWithinBounds") != "false")
        constrain();
}

void SceneViewItem::constrain() {
    const Size box{myData.number("width", 1000), myData.number("height", 650)};
    const Rect picture = holder_->picture()->rect();
    // A picture of 2000 by 1000 in the default box gets min(0.5, 0.65) = 0.5, so it is drawn 1000
    // by 500 and starts at y = 75.
    const double factor = std::min(box.width / picture.width, box.height / picture.height);
    holder_->setScale(factor);
    holder_->setPosition((box.width - picture.width * factor) / 2, (box.height - picture.height * factor) / 2);
}

} // namespace gamemodule
