#pragma once

#include "runtime/core/values/Object.h"

namespace gamemodule {

/// Which buttons the container wants the game to show. It writes them by name before the handshake.
class ConfigAPI : public runtime::Object {
public:
    ConfigAPI() {
        expose("showQuitButtons", showQuitButtons);
        expose("showMoreGamesButtons", showMoreGamesButtons);
        expose("showLeaderboardButtons", showLeaderboardButtons);
    }
    ConfigAPI(const ConfigAPI&) = delete;
    ConfigAPI& operator=(const ConfigAPI&) = delete;

    bool showQuitButtons = false;
    bool showMoreGamesButtons = false;
    bool showLeaderboardButtons = false;

private:
    void expose(const std::string& name, bool& flag) {
        defineProperty(
            name, [&flag] { return flag; }, [&flag](const runtime::Arguments& value) { flag = value[0].toFlag(); });
    }
};

} // namespace gamemodule
