#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace gamemodule {

/// The game variables that have a fixed type, as GameVariables.def lists them. Most switches are the texts "true" and
/// "false", which is what documents write and compare.
struct GameVariables {
    using Number = double;
    using Text = std::optional<std::string>;

    /// What a number holds until it is set.
    static constexpr Number NONE = std::numeric_limits<Number>::quiet_NaN();

#define FIELD(type, name, start) type name = start;
#include "gamemodule/engine/GameVariables.def"
#undef FIELD
};

} // namespace gamemodule
