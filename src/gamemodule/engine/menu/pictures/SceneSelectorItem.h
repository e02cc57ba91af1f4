#pragma once

#include "gamemodule/engine/menu/pictures/SceneGridItem.h"

namespace gamemodule {

/// A grid of the pictures in the list "images".
class SceneSelectorItem : public SceneGridItem {
public:
    using SceneGridItem::SceneGridItem;

protected:
    int totalScenes() const override;
    std::string prebuiltName(int scene) const override;
    runtime::PicturePtr cutThumbnail(int scene, const runtime::Picture& picture) const override;
};

} // namespace gamemodule
