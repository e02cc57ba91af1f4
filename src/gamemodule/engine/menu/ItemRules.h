#pragma once

#include "runtime/display/Filter.h"

#include <optional>
#include <string>
#include <string_view>

namespace runtime {
class XmlElement;
}

/// What an `item` element says, given the present values of the game variables.
namespace gamemodule::ItemRules {

/// Whether the variable of a `state` or `stateModifier` has its `varValue`.
bool matches(const runtime::XmlElement& condition, std::string_view defaultVarName = {});

/// Nothing for a `filter` element of an unknown type. `rollover` says that the pointer is over the item.
std::optional<runtime::Filter> getBitmapFilter(const runtime::XmlElement& filter, bool rollover = false);

/// Hexadecimal or decimal; a text that is no number is black.
runtime::Rgb toColor(std::string_view text);

} // namespace gamemodule::ItemRules
