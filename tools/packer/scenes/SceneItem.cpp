/*
 * Derives an item's file name and its label in faults from its name and kind.
 */
#include "packer/scenes/SceneItem.h"

#include <cctype>

namespace packer {

std::string SceneItem::fileName() const {
    std::string stem = name;
    // Names that differ only in spaces or punctuation end up with the same file name.
    std::erase_if(stem, [](unsigned char character) { return !std::isalnum(character); });
    return stem + (isObject ? ".png" : "_back.png");
}

std::string SceneItem::description() const {
    return (isObject ? "object \"" : "scenery \"") + name + '"';
}

} // namespace packer
