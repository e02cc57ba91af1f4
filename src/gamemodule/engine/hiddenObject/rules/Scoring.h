#pragma once

#include <optional>

namespace gamemodule {

/// What the taps of one level earn and cost, and how its bonus rounds raise the stakes.
class Scoring {
public:
    /// What a miss that is not free costs: seconds, or points where there is no clock.
    static constexpr double MISS_SECONDS = 5;
    static constexpr double MISS_POINTS = 25;

    /// `ownPoints` are the picture's, which no bonus round multiplies.
    double pointsForFind(std::optional<double> ownPoints, bool challenge) const;
    /// Wins a free miss back.
    void countHit();
    /// Gives true when the miss was free.
    bool countMiss();

    void offerBonusRound(double scoreMultiplierGrowth, double timeSpeedGrowth);
    /// 1 in the main round, 2 from the first bonus round's offer on, and so forth.
    int bonusRoundNumber() const { return bonusRoundNumber_; }
    double scoreMult() const { return scoreMult_; }
    /// The seconds of level time that pass in a second.
    double timeSpeed() const { return timeSpeed_; }

private:
    /// A miss is free while this is 0 or more.
    int freeMissCount_ = 4;
    int bonusRoundNumber_ = 1;
    double scoreMult_ = 1;
    double timeSpeed_ = 1;
};

} // namespace gamemodule
