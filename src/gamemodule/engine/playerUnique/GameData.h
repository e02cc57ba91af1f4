#pragma once

#include "gamemodule/engine/playerUnique/GameDocument.h"

#include <vector>

namespace gamemodule {

/// The scene document: every scene's items and the order of the levels.
class GameData : public GameDocument<GameData> {
public:
    static constexpr char ASSET_NAME[] = "scenes.xml";

    /// The `level` elements, in play order.
    static std::vector<runtime::XmlElement> levels() { return xml().child("levelOrder").children("level"); }

    /// The first level whose `id` is that number, or the null element. A level without `id` is level 0.
    static runtime::XmlElement findLevel(double id) {
        for (const auto& level : levels()) {
            if (level.number("id") == id)
                return level;
        }
        return {};
    }
};

} // namespace gamemodule
