#pragma once

namespace gamemodule {

/// The player's hints, which last from level to level in game variables: a count (`hintsLeft`), and a meter that
/// refills (`hintPower`, `hintAvailable`).
class HintSupply {
public:
    /// One tick of the level clock; a hundred fill an empty meter.
    static void chargeMeter();
    /// Each gives false, and changes nothing, when there is no hint to spend.
    static bool spendMeter();
    static bool spendCounted();
};

} // namespace gamemodule
