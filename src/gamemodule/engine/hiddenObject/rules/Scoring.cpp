/*
 * Keeps the score multiplier, clock speed and free-miss count that finds, hits, misses and bonus
 * rounds read or change.
 */
#include "gamemodule/engine/hiddenObject/rules/Scoring.h"

#include <cmath>

namespace gamemodule {
namespace {

constexpr double POINTS_PER_FIND = 50;
/// Hits raise the free-miss count no further.
constexpr int FREE_MISS_REFILL = 3;

// Halves go up: 50 points at a multiplier of 1.5 make 75, which becomes 80.
double roundToTens(double points) {
    return std::floor(points / 10 + 0.5) * 10;
}

} // namespace

double Scoring::pointsForFind(std::optional<double> ownPoints, bool challenge) const {
    return ownPoints.value_or(roundToTens(POINTS_PER_FIND * scoreMult_)) * (challenge ? 2 : 1);
}

void Scoring::countHit() {
    if (freeMissCount_ < FREE_MISS_REFILL)
        ++freeMissCount_;
}

bool Scoring::countMiss() {
    // The count starts at 4, so five misses are free before it rests at -1; one hit then brings it
    // to 0, which is one more.
    if (freeMissCount_ < 0)
        return false;
    --freeMissCount_;
    return true;
}

void Scoring::offerBonusRound(double scoreMultiplierGrowth, double timeSpeedGrowth) {
    ++bonusRoundNumber_;
    scoreMult_ *= scoreMultiplierGrowth;
    timeSpeed_ += timeSpeedGrowth;
}

} // namespace gamemodule
