/*
 * Keeps a thumbnail and a game variable in step in both directions: a click writes the value into
 * the variable, and update() reads the variable back. Thumbnails that share a variable therefore
 * unselect themselves at their next update() after another one was clicked.
 */
#include "gamemodule/engine/menu/pictures/ImageSelectorThumb.h"

#include "gamemodule/engine/GameState.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/input/PointerEvent.h"

namespace gamemodule {

using namespace runtime;

namespace {

// Opacity of the black cover, which leaves a fifth of the picture's brightness.
constexpr double DIMMING = 0.8;

} // namespace

ImageSelectorThumb::ImageSelectorThumb(const PicturePtr& picture, std::string varName, std::string value)
    : varName_(std::move(varName)), value_(std::move(value)) {
    addChild(std::make_shared<Bitmap>(picture, false));
    addChild(cover_)->graphics().fillRect(picture->rect(), SolidFill{0x000000});
    showState(false);

    setButtonMode(true);
    handles_ += addEventListener(PointerEvent::CLICK, [this] { select(); });
    handles_ += addEventListener(PointerEvent::ROLL_OVER, [this] { mouseOver(); });
    handles_ += addEventListener(PointerEvent::ROLL_OUT, [this] { mouseOut(); });
}

void ImageSelectorThumb::update() {
    // Past this test the two disagree, so selected_ alone tells which way to change.
    if (GameState::get(varName_).matches(value_) == selected_)
        return;

    if (selected_) {
        selected_ = false;
        showState(false);
        setFilters({});
    } else {
        // Takes the same path as a click, so `selectedImageId` follows even when other code
        // changed the variable.
        select();
    }
}

void ImageSelectorThumb::select() {
    showState(true);
    GameState::set(varName_, value_);
    GameState::set("selectedImageId", sceneId);
    selected_ = true;
}

void ImageSelectorThumb::showState(bool on) {
    cover_->setAlpha(on ? 0 : DIMMING);
}

} // namespace gamemodule
