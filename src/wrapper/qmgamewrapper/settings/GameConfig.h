#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wrapper {

/// The configuration variables: named texts for the wrapper's screens and for the game.
class GameConfig {
public:
    /// Stores and logs the pairs of setting "var", when it is present.
    static void loadFromSettings();

    static void setVariable(const std::string& name, std::optional<std::string> value);
    static std::optional<std::string> getVariable(std::string_view name);

    /// Fills each "{name}" from left to right, also those that values bring in; an unset name gives "null".
    /// Stops at a "}" that precedes the next "{", and after a thousand placeholders.
    static std::string replaceText(std::string text);
};

} // namespace wrapper
