#pragma once

#include "runtime/core/values/Value.h"

#include <functional>
#include <string>

namespace gamemodule {

/// The game's own small client of the game-data server, for its newsletter form.
class GameDataAPI {
public:
    /// `callback` gets whatever JSON the server answers, or a map with an "error" when the request fails. It cannot be
    /// withdrawn, so it may refer only to what lives as long as the module.
    static void subscribe(const std::string& gameId, const std::string& email, const std::string& name = {},
                          const std::string& context = {}, std::function<void(const runtime::Value&)> callback = {});
};

} // namespace gamemodule
