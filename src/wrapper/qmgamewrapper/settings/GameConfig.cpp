/*
 * Keeps named texts in one shared map and fills placeholders from it. Setting "var" supplies the
 * first values, direct calls can add or overwrite them, and a text is filled with whatever the map
 * holds at that moment.
 */
#include "wrapper/qmgamewrapper/settings/GameConfig.h"

#include "runtime/core/Text.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

namespace wrapper {

using namespace runtime;

namespace {

// Bounds the work when a value brings in its own placeholder: x with the value "{x}" would
// otherwise be replaced for ever.
constexpr int MOST_PASSES = 1000;

struct State {
    // An empty optional marks a name stored without a value; getVariable() answers the same for it
    // as for an unknown name.
    std::map<std::string, std::optional<std::string>, std::less<>> variables;
};

} // namespace

void GameConfig::loadFromSettings() {
    const auto setting = ALSettings::getSetting("var");
    if (!setting)
        return;
    QMGameWrapper::textDebug("Found var values");
    // One "|" anywhere makes it the only separator, which lets values contain ";": "a,1;2|b,3"
    // gives a the value "1;2" and b the value "3".
    for (const std::string& pair : split(*setting, contains(*setting, "|") ? "|" : ";")) {
        const auto fields = split(pair, ",");
        // Text after a second comma is dropped: "a,1,2" stores "1".
        const auto value = fields.size() > 1 ? std::optional(fields[1]) : std::nullopt;
        setVariable(fields[0], value);
        QMGameWrapper::textDebug("Adding variable:" + fields[0] + " with value:" + value.value_or("null"));
    }
}

void GameConfig::setVariable(const std::string& name, std::optional<std::string> value) {
    single<State>().variables[name] = std::move(value);
}

std::optional<std::string> GameConfig::getVariable(std::string_view name) {
    const auto& variables = single<State>().variables;
    const auto found = variables.find(name);
    return found == variables.end() ? std::nullopt : found->second;
}

std::string GameConfig::replaceText(std::string text) {
    for (int pass = 0; pass < MOST_PASSES; ++pass) {
        const auto open = text.find('{');
        const auto close = text.find('}');
        // Without a "{" left, `open` is npos and greater than any found `close`, so a lone "}"
        // ends the loop too.
        if (close == std::string::npos || close < open)
            break;
        // In "Hi {a}!" `open` is 3 and `close` is 5, so the name has one character and three are
        // replaced. If the value is "{b}", the next pass finds it, because each pass searches from
        // the start.
        const auto value = getVariable(text.substr(open + 1, close - open - 1));
        text.replace(open, close - open + 1, value.value_or("null"));
    }
    return text;
}

} // namespace wrapper
