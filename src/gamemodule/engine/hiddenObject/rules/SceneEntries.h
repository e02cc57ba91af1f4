#pragma once

#include "runtime/xml/XmlElement.h"

#include <cstddef>
#include <vector>

namespace gamemodule {

/// A picture's place in the order in which its level placed the pictures.
using ItemId = std::size_t;

enum class ItemType {
    /// Asked before any other.
    Always,
    /// Up to three are asked next; further ones are mixed in among the normal ones.
    Feature,
    Normal,
    /// Scenery that fades in and out.
    Ghost,
    /// Not placed.
    Display,
    Scenery,
};

/// The `type` of a scene's `item` element; an unknown one is scenery.
ItemType itemType(const runtime::XmlElement& item);
bool isSelectable(ItemType type);

/// A scene's `item` elements in drawing order, with one in the place of each multi-location group: its leader or,
/// when scrambling, any of its members.
std::vector<runtime::XmlElement> sceneEntries(const runtime::XmlElement& scene, bool scramble);

} // namespace gamemodule
