#pragma once

#include "gamemodule/engine/menu/MenuItemBase.h"

namespace gamemodule {

class SceneThumb;

/// One thumbnail for each scene, row by row and without paging. A scene without a picture leaves its cell empty.
class SceneGridItem : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

    void dispose() override;

protected:
    void create() override;

    virtual int totalScenes() const = 0;
    /// The name of the scene's ready-made thumbnail, which spares the cut.
    virtual std::string prebuiltName(int scene) const = 0;
    virtual runtime::PicturePtr cutThumbnail(int scene, const runtime::Picture& picture) const = 0;

    /// The picture, fitted into twice the size of a cell.
    runtime::PicturePtr reduced(const runtime::Picture& picture) const;
    /// The scene's `cropOffset` child, or the null element.
    runtime::XmlElement cropOffset(int scene) const;
    /// A reduced strip of a quarter of the width if the scene's `cropOffset` says "portrait", else all of it reduced.
    runtime::PicturePtr stripOrWhole(int scene, const runtime::Picture& picture) const;

private:
    runtime::Size cellSize() const;
    runtime::PicturePtr thumbnailFor(int scene) const;
    void fillSceneThumbArray();
    void positionThumbs();

    std::vector<std::shared_ptr<SceneThumb>> sceneThumbArray_;
};

} // namespace gamemodule
