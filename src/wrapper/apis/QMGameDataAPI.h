#pragma once

#include "runtime/core/values/Function.h"

#include <string>
#include <string_view>

namespace wrapper {

/// The client of the game-data server. `onSuccess` is called with the reply and `onError` with a map that has the
/// field "error"; a stat that fails is lost.
class QMGameDataAPI {
public:
    static constexpr int STAT_APP_STARTED = 1;
    static constexpr int STAT_APP_ERROR = 2;
    static constexpr int STAT_MOREGAMES_OPEN = 3;
    static constexpr int STAT_MOREGAMES_FOLLOW_LINK = 4;
    static constexpr int STAT_ADVERT_FOLLOW = 5;
    static constexpr int STAT_HANDLE_URL = 6;
    static constexpr int STAT_OPEN_APP_PURCHASE_PAGE = 7;
    static constexpr int STAT_GAME_PLAY = 8;
    static constexpr int STAT_ADVERT_VIEW = 9;
    static constexpr int STAT_COMBOGAME_LOAD = 31;
    static constexpr int STAT_COMBOGAME_UNLOAD = 32;
    static constexpr int STAT_DEVICE_ID = 36;

    /// `comboGame` is for the build that hosts several games.
    static void init(std::string gameId, std::string deviceId, std::string context, bool comboGame = false);

    /// The id that stats carry: the combo game's while one is loaded, else the one given to init().
    static const std::string& gameId();
    static const std::string& deviceId();
    static const std::string& context();
    static bool comboGame();

    /// Both throw an Error before init(). An empty `data` or `name` is left out.
    static void logStat(int stat, std::string_view data = {}, runtime::Function onSuccess = {},
                        runtime::Function onError = {});
    static void subscribe(std::string_view email, std::string_view name = {}, runtime::Function onSuccess = {},
                          runtime::Function onError = {});

    /// Both do nothing unless comboGame().
    static void comboGameLoaded(std::string gameId);
    static void unloadComboGame();
};

} // namespace wrapper
