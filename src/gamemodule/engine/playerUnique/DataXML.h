#pragma once

#include "gamemodule/engine/playerUnique/GameDocument.h"

namespace gamemodule {

/// The config document: the engine's settings, the first game variables and every menu.
class DataXML : public GameDocument<DataXML> {
public:
    static constexpr char ASSET_NAME[] = "config.xml";

    /// Whether that child of `config` has `enabled` "true".
    static bool isEnabled(std::string_view name) { return getConfig(name).attribute("enabled") == "true"; }
};

} // namespace gamemodule
