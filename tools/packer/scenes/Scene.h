#pragma once

#include "packer/scenes/SceneItem.h"

#include <string>
#include <vector>

namespace packer {

/// A painted scene, cut into the pictures that the game places.
struct Scene {
    static constexpr QRect area{0, 0, 600, 820};

    enum class Objects { shown, gone };

    std::string name;
    std::vector<SceneItem> items; ///< In drawing order, from the background up.

    QImage compose(Objects objects = Objects::shown) const;
    /// How much of an item's paint shows past the items above it, from 0 to 1.
    double visibleShare(std::size_t index) const;
};

} // namespace packer
