#pragma once

#include "runtime/core/Geometry.h"

namespace runtime {
class XmlElement;
}

namespace gamemodule {

enum class RoundMode {
    /// One round of `itemsToFindPerLevel` pictures, then bonus rounds.
    Normal,
    /// Every picture, one at a time, each with its hint.
    Train,
    /// Group after group, named by the game variable `levelGroupName`; the list stays empty.
    GroupFind,
    FindAll,
};

/// How a game screen wants its levels played: the attributes of its "hiddenObject" item.
struct RoundSettings {
    static RoundSettings read(const runtime::XmlElement& item);

    RoundMode mode = RoundMode::Normal;
    bool useTimer = true;
    bool useBonus = true;
    /// The time left turns into points as soon as the main round is complete.
    bool timeBonusOnly = false;
    /// Off, the clock waits for the action "startGameTimer".
    bool startTime = true;
    bool meterHints = false;
    /// The list holds words, of which only three fit in a row.
    bool wordList = false;
    /// The level-end text stands in its middle.
    runtime::Size area{600, 815};
};

} // namespace gamemodule
