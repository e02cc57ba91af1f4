/*
 * Keeps the hint meter and the hint count in the shared game variables.
 */
#include "gamemodule/engine/hiddenObject/HintSupply.h"

#include "gamemodule/engine/GameState.h"

#include <algorithm>

namespace gamemodule {
namespace {

constexpr double FULL = 1000;
constexpr double CHARGE_PER_TICK = 10;

// Writes the power and its flag together, so that the two cannot disagree.
void setMeter(double power) {
    auto& vars = GameState::vars();
    vars.hintPower = power;
    vars.hintAvailable = power == FULL ? "true" : "false";
}

} // namespace

void HintSupply::chargeMeter() {
    // The cap makes the exact comparisons with FULL work: 995 becomes 1000, not 1005.
    setMeter(std::min(GameState::vars().hintPower + CHARGE_PER_TICK, FULL));
}

bool HintSupply::spendMeter() {
    const bool full = GameState::vars().hintPower == FULL;
    if (full)
        setMeter(0);
    return full;
}

bool HintSupply::spendCounted() {
    double& hintsLeft = GameState::vars().hintsLeft;
    const bool any = hintsLeft > 0;
    if (any)
        --hintsLeft;
    return any;
}

} // namespace gamemodule
