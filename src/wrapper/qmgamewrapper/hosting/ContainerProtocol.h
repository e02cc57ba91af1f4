/*
 * Holds the strings that both sides must spell alike, since messages and commands are matched by
 * text alone. GameWrapper derives from the struct and so uses the names unqualified. It sends
 * container messages through ApiProxy, and compares incoming commands with the names in
 * onGameApiEvent().
 */
#pragma once

namespace wrapper {

/// The names that pass between the wrapper and a game; docs/protocol.md tells how.
struct ContainerProtocol {
    // Looked up in the loaded module; a module without this class is treated as a failed load.
    static constexpr char API_CLASS[] = "com.quillmere.qmgameapi.QMGameAPI";
    /// An event on the game's side, never sent as a message.
    static constexpr char CONTAINER_CONTAINER_READY[] = "qmwContainerReady";

    // Container messages, from the wrapper to the game.
    static constexpr char CONTAINER_GAME_PAUSING[] = "qmwGamePausing";
    static constexpr char CONTAINER_GAME_RESUMED[] = "qmwGameResumed";
    static constexpr char CONTAINER_MORE_GAMES_SHOWING[] = "qmwMoreGamesShowing";
    static constexpr char CONTAINER_MORE_GAMES_DISMISSED[] = "qmwMoreGamesDismissed";
    // Sent while the game is still loaded, just before its API is disposed of.
    static constexpr char CONTAINER_GAME_QUITTING[] = "qmwGameQuitting";
    static constexpr char CONTAINER_BACK_BUTTON_PRESSED[] = "qmUserPressedBackButton";
    static constexpr char CONTAINER_PROFILE_CHANGED[] = "qmProfileChanged";
    // Carries no platform itself: the name is written to the API class's "platform" property
    // first, and this tells the game to read it.
    static constexpr char CMD_SET_PLATFORM[] = "qmSetPlatform";
    static constexpr char CMD_REWARD_VIDEO_COMPLETE[] = "rewardVideoComplete";
    static constexpr char CMD_REWARD_VIDEO_FAIL[] = "rewardVideoFail";
    static constexpr char CMD_REWARD_VIDEO_DISMISSED[] = "rewardVideoDismissed";
    static constexpr char CMD_SCORE_SUBMIT_SUCCESS[] = "qmScoreSubmitSuccess";
    static constexpr char CMD_SCORE_SUBMIT_FAILED[] = "qmScoreSubmitFailed";
    static constexpr char CMD_INTERSTITIAL_DISMISSED[] = "interstitialDismissed";
    static constexpr char CMD_INTERSTITIAL_FAILED[] = "interstitialFailed";

    // Game commands, from the game to the wrapper.
    static constexpr char CMD_PAUSE_GAME[] = "qmRequestPauseGame";
    static constexpr char CMD_RESUME_GAME[] = "qmRequestResumeGame";
    // Has no entry in the table of GameWrapper::onGameApiEvent(), so it only reaches the
    // signaller.
    static constexpr char CMD_SHOW_MORE_GAMES[] = "qmRequestShowMoreGames";
    static constexpr char CMD_GAME_READY[] = "qmGameReady";
    static constexpr char CMD_QUIT_GAME[] = "qmRequestQuitGame";
    static constexpr char CMD_RECEIVE_STAT[] = "qmReceiveStat";
    static constexpr char CMD_LOG[] = "qmLog";
    static constexpr char CMD_SHOW_LEADERBOARD[] = "qmShowLeaderBoard";
    static constexpr char CMD_CHANGE_PROFILE[] = "qmChangeProfile";
    // The first two arguments are the x and y of the advert, in the game's own position.
    static constexpr char CMD_SHOW_AD[] = "qmShowAd";
    static constexpr char CMD_REMOVE_AD[] = "qmRemoveAd";
    static constexpr char CMD_SHOW_NEXT_AD[] = "qmShowNextAd";
    static constexpr char CMD_OPEN_APP_PURCHASE_PAGE[] = "openAppPurchasePage";
    // The first argument names the actual request, such as "incrementRateBox".
    static constexpr char CMD_CUSTOM[] = "customCommand";
};

} // namespace wrapper
