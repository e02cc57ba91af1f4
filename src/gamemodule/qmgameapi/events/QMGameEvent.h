#pragma once

#include "runtime/core/events/Event.h"

namespace gamemodule {

/// A message of the container, as the game hears it. It carries no data: listeners read QMGameAPI's members.
class QMGameEvent : public runtime::Event {
public:
    static constexpr char CONTAINER_READY[] = "qmwContainerReady";
    static constexpr char GAME_PAUSING[] = "qmwGamePausing";
    static constexpr char GAME_RESUMED[] = "qmwGameResumed";
    static constexpr char GAME_QUITTING[] = "qmwGameQuitting";
    static constexpr char MORE_GAMES_SHOWING[] = "qmwMoreGamesShowing";
    static constexpr char MORE_GAMES_DISMISSED[] = "qmwMoreGamesDismissed";
    static constexpr char SETTING_PLATFORM[] = "qmwSetPlatform";
    static constexpr char USER_PRESSED_BACK_BUTTON[] = "qmUserPressedBackButton";
    static constexpr char PROFILE_CHANGED[] = "qmProfileChanged";
    /// This version of the API raises neither of these two.
    static constexpr char SCORE_SUBMIT_SUCCESS[] = "qmScoreSubmitSuccess";
    static constexpr char SCORE_SUBMIT_FAILED[] = "qmScoreSubmitFailed";

    using Event::Event;

    QMGameEvent clone() const { return QMGameEvent(type(), bubbles(), cancelable()); }
    std::string toString() const override { return describe("QMGameEvent"); }
};

} // namespace gamemodule
