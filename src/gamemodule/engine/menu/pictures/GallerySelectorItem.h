#pragma once

#include "gamemodule/engine/menu/MenuItemBase.h"

namespace gamemodule {

class ImageSelectorThumb;

/// One centred row of the thumb areas of the list "images"; the selected one's number is the variable `galleryScene`.
/// A picture without a thumb area is left out.
class GallerySelectorItem : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

protected:
    void create() override;
    void checkStates() override;

private:
    void fillSceneThumbArray();
    void positionThumbs();

    /// By picture number; null for those left out.
    std::vector<std::shared_ptr<ImageSelectorThumb>> sceneThumbArray_;
};

} // namespace gamemodule
