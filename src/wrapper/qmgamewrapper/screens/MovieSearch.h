#pragma once

#include "runtime/display/DisplayObject.h"

#include <functional>
#include <string_view>

namespace wrapper {

/// `searched` is true for a container whose own children have just been visited.
using ChildVisitor = std::function<void(const runtime::DisplayObjectPtr& child, bool searched)>;

/// Visits the children of a loaded movie in order. Deeper levels are reached through first children only, and are
/// visited before the child that holds them. With a `logName` the walk is written to the debug log, each level under
/// "children in <logName>: ".
void searchMovie(const runtime::Sprite& container, const ChildVisitor& visit, std::string_view logName = {});

} // namespace wrapper
