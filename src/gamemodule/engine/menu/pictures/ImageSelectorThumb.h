#pragma once

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

#include <memory>
#include <string>

namespace gamemodule {

/// A picture that stands for one value of a game variable. It is dimmed unless it is selected or under the pointer.
class ImageSelectorThumb : public runtime::Sprite {
public:
    ImageSelectorThumb(const runtime::PicturePtr& picture, std::string varName, std::string value);

    /// Selects or unselects the thumbnail to mirror the variable.
    void update();

    /// What a selection writes into `selectedImageId`.
    int sceneId = 0;

private:
    void mouseOver() { showState(true); }
    void mouseOut() { showState(selected_); }
    void select();
    void showState(bool on);

    std::string varName_;
    std::string value_;
    bool selected_ = false;
    std::shared_ptr<runtime::Shape> cover_ = std::make_shared<runtime::Shape>();
    runtime::HandleSet handles_;
};

} // namespace gamemodule
