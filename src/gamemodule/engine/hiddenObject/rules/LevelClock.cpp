#include "gamemodule/engine/hiddenObject/rules/LevelClock.h"

#include "runtime/core/Text.h"

#include <cmath>

namespace gamemodule {

using namespace runtime;

double LevelClock::afterTick(double timeLeft, double timeSpeed) {
    // Tenths have no exact binary form. Unrounded, ten ticks leave a trace above the second, which shows as one more.
    constexpr double STEPS_PER_SECOND = 1e6;
    return std::round((timeLeft - timeSpeed / CHECK_PER_SECOND) * STEPS_PER_SECOND) / STEPS_PER_SECOND;
}

LevelClock::Payout LevelClock::payout(double timeLeft) {
    return timeLeft > 5 ? Payout{5, 50} : Payout{1, 10};
}

std::string LevelClock::format(double timeLeft) {
    const double whole = std::ceil(timeLeft);
    const double seconds = std::fmod(whole, 60);
    return toText(std::floor(whole / 60)) + (seconds < 10 ? ":0" : ":") + toText(seconds);
}

} // namespace gamemodule
