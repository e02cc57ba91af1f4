#pragma once

#include <QImage>
#include <string>

namespace packer {

/// One picture of a scene: the background, a piece of scenery or an object.
struct SceneItem {
    std::string name;
    std::string type; ///< As the scene document writes it.
    bool isObject = false;
    QImage picture;
    QPoint position; ///< Of the picture's top-left corner.

    QRect bounds() const { return {position, picture.size()}; }
    /// "TeddyBear.png" for the object "Teddy Bear", "Curtain_back.png" for the scenery "Curtain".
    std::string fileName() const;
    /// How a fault speaks of the item.
    std::string description() const;
};

} // namespace packer
