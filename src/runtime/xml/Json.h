#pragma once

#include "runtime/core/values/Value.h"

#include <string>
#include <string_view>

namespace runtime {

/// Null gives nothing. Throws an Error for a text that is no JSON, absurdly large or nested absurdly deep.
Value parseJson(std::string_view text);

/// Compact. Nothing, functions, objects and numbers that are not finite are written as null.
std::string toJson(const Value& value);

} // namespace runtime
