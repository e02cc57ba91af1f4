#pragma once

#include "gamemodule/engine/hiddenObject/rules/GroupFind.h"
#include "gamemodule/engine/hiddenObject/rules/ItemPools.h"
#include "gamemodule/engine/hiddenObject/rules/RoundSettings.h"

namespace gamemodule {

class SceneView;

/// What a level can ask for, out of the pictures that were placed.
struct BuiltScene {
    ItemPools pools;
    /// Empty outside the group-find mode.
    GroupFind groups;
    /// Until the last picture has faded in; 0 when the pictures appear at once.
    double animationSeconds = 0;
};

/// Places the pictures of a `scene` element in an empty view, as the game variables for scrambling, hiding and the
/// build animation ask, and names the first normal picture in `levelGroupName`.
BuiltScene buildScene(const runtime::XmlElement& scene, RoundMode mode, SceneView& view);

} // namespace gamemodule
