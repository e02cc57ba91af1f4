#pragma once

#include "gamemodule/engine/GameVariables.h"
#include "runtime/core/values/Value.h"

#include <string_view>

namespace runtime {
class XmlElement;
}

namespace gamemodule {

/// The game's variables, typed and dynamic, and the save slot that keeps some of them between runs.
class GameState {
public:
    /// Registers "setVar" and "toggleVar", takes the game's name from the config document and reads the save slot.
    static void init();

    /// The typed fields, for direct use: GameState::vars().score += 50.
    static GameVariables& vars();
    /// A typed field, else a dynamic variable, else nothing.
    static runtime::Value get(std::string_view name);
    /// A typed field converts the value; any other name keeps it as it is.
    static void set(std::string_view name, const runtime::Value& value);
    /// Whether the variable holds the text "true" or the flag true, which is what "toggleVar" stores.
    static bool isTrue(std::string_view name);
    /// Sets the variable of each `gameVar` child, in document order.
    static void applyGameVars(const runtime::XmlElement& parent);

    static void loadPreviousGame();
    /// Saves, with `currentLevel` and `hintsLeft` as the place from which the player continues.
    static void saveProgress();
    /// The save that the game did not ask for. Until saveProgress() has run, as it does at every level start, those
    /// two variables say nothing about the player, and the stored place is left as it is.
    static void saveOnInterruption();
};

} // namespace gamemodule
