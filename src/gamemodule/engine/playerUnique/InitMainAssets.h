#pragma once

#include "gamemodule/engine/assets/AssetLibrary.h"

namespace gamemodule {

/// Registers what the game module itself carries for the running game.
class InitMainAssets {
public:
    /// `images` are the scene pictures in scene order, for a game that has such a list.
    explicit InitMainAssets(std::optional<AssetLibrary::DataArray> images = {});
};

} // namespace gamemodule
