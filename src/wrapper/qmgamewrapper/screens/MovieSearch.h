#pragma once

#include "runtime/display/DisplayObject.h"

#include <functional>
#include <string_view>

namespace wrapper {

/// `searched` is true for a container whose own children have just been visited.
using ChildVisitor = std::function<void(const runtime::DisplayObjectPtr& child, bool searched)>;

/// How a walk is written to the debug log.
struct SearchLog {
    /// Each level stands under "children in <name>: ". Without a name nothing is written.
    std::string_view name;
    /// Whether the step into a first child is announced even when that is no container.
    bool everyFirstChild = false;
};

/// Visits the children of a loaded movie in order. Deeper levels are reached through first children only, and are
/// visited before the child that holds them.
void searchMovie(const runtime::Sprite& container, const ChildVisitor& visit, const SearchLog& searchLog = {});

} // namespace wrapper
