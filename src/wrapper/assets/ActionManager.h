#pragma once

#include "runtime/core/Handle.h"
#include "runtime/core/values/Function.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace wrapper {

/// Routes the action texts of the overlays, such as "setVar,news,true;close,message", to the handlers of their names.
/// It shares nothing with the hosted game's dispatcher, and fills no placeholders.
class ActionManager {
public:
    /// Handlers of this name get, as one argument, every action whose own name has no handler.
    static constexpr char DEFAULT[] = "DEFAULT";

    /// The handlers of one name run in the order of their registration, for as long as their handles live. One with an
    /// `argumentCount` is skipped by an action that brings any other number of arguments.
    static runtime::Handle registerAction(std::string_view action, runtime::Function callback,
                                          std::optional<std::size_t> argumentCount = {});
    /// Ends the first registration of that callback, as cancelling its handle does.
    static void unregister(std::string_view action, const runtime::Function& callback);
    static void clear();

    /// An error in a handler ends the whole text and passes to the caller, as does a ring of actions.
    static void doAction(std::string_view text);
};

} // namespace wrapper
