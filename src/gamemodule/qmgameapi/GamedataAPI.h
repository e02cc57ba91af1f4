/*
 * Forwards e-mail subscriptions and numbered statistics to the container's wrapper object by
 * method name, holding no state.
 */
#pragma once

#include "gamemodule/qmgameapi/QMGameAPI.h"

namespace gamemodule {

/// The game-data server, through the container's client.
class GamedataAPI {
public:
    void subscribe(const std::string& email, const std::string& name = {}, const runtime::Function& onSuccess = {},
                   const runtime::Function& onFailed = {}) const {
        QMGameAPI::callWrapper("gamedataSubscribeEmail", {email, name, onSuccess, onFailed});
    }
    // Left-out arguments are still passed, as an empty text or empty functions, so the wrapper
    // method receives four.
    void logStat(int stat, const std::string& data = {}, const runtime::Function& onSuccess = {},
                 const runtime::Function& onFailed = {}) const {
        QMGameAPI::callWrapper("gamedataLogStat", {stat, data, onSuccess, onFailed});
    }
};

} // namespace gamemodule
