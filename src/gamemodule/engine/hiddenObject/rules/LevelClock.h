#pragma once

#include <string>

namespace gamemodule {

/// The arithmetic of the level clock. The time itself, in seconds, is the game variable `timeLeft`.
class LevelClock {
public:
    /// The clock's ticks in a second.
    static constexpr double CHECK_PER_SECOND = 10;
    static constexpr double START = 180;
    /// Below this the clock is heard.
    static constexpr double LOW = 30;
    /// A bonus round is offered only with more than this left.
    static constexpr double BONUS_MINIMUM = 20;

    /// One frame of turning the time left into points.
    struct Payout {
        double seconds = 0;
        double points = 0;
    };

    static double afterTick(double timeLeft, double timeSpeed);
    static Payout payout(double timeLeft);
    /// "3:00", "0:09"; a begun second counts as a whole one.
    static std::string format(double timeLeft);
};

} // namespace gamemodule
