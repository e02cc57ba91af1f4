/*
 * Decides from game variables whether a menu item is shown and enabled. The constructor copies
 * four optional attributes, and both queries look the variables up afresh, so the answers follow
 * the game without the element being read again. An empty result means no decision, which lets the
 * caller keep its present state.
 */
#include "gamemodule/engine/menu/ItemSwitches.h"

#include "gamemodule/engine/GameState.h"
#include "runtime/core/Text.h"
#include "runtime/xml/XmlElement.h"

#include <algorithm>

namespace gamemodule {

using namespace runtime;

namespace {

bool listsHost(const std::string& list) {
    const Value host = GameState::get("host");
    return std::ranges::any_of(split(list, ","), [&](const std::string& entry) { return host == entry; });
}

/// Reads the variable of that name; a "!" before the name swaps the outcomes.
std::optional<bool> readSwitch(const std::optional<std::string>& name, bool numbersCount) {
    if (!name)
        return std::nullopt;

    const bool negated = name->starts_with('!');
    // The "!" is cut off before the lookup: for "!muted" the variable "muted" is read, and its
    // value "true" gives false.
    const Value value = GameState::get(std::string_view(*name).substr(negated ? 1 : 0));
    // Only visibility also counts 1 and 0; for enabling, a value that is neither "true" nor
    // "false" decides nothing.
    if (value == "true" || (numbersCount && value.matches(1)))
        return !negated;
    if (value == "false" || (numbersCount && value.matches(0)))
        return negated;
    return std::nullopt;
}

} // namespace

ItemSwitches::ItemSwitches(const XmlElement& item)
    : visibleOnHost_(item.findAttribute("visibleOnHost")), hideOnHost_(item.findAttribute("hideOnHost")),
      visibleVar_(item.findAttribute("visibleVar")), enableVar_(item.findAttribute("enableVar")) {}

std::optional<bool> ItemSwitches::visibility() const {
    if (const auto shown = readSwitch(visibleVar_, true))
        return shown;
    if (hideOnHost_)
        return !listsHost(*hideOnHost_);
    if (visibleOnHost_)
        return listsHost(*visibleOnHost_);
    return std::nullopt;
}

std::optional<bool> ItemSwitches::enabling() const {
    return readSwitch(enableVar_, false);
}

} // namespace gamemodule
