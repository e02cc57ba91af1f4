#pragma once

#include "gamemodule/engine/core/ActionHandler.h"
#include "runtime/core/Handle.h"

#include <source_location>
#include <string_view>

namespace gamemodule {

/// Routes action strings, such as "setVar,score,0;showMenu,{next}", to the handlers of their names.
class ActionManager {
public:
    /// Handlers of this name get, as one argument, every action whose own name was never registered.
    static constexpr char DEFAULT[] = "DEFAULT";

    /// Each action's placeholders are filled just before it runs. An error in a handler ends the whole string and
    /// passes to the caller. A handler that is added meanwhile misses the running action; one that is removed is
    /// not called.
    static void doAction(std::string_view text);

    /// The handlers of one name run in the order of their registration, for as long as their handles live.
    static runtime::Handle registerAction(std::string_view name, ActionHandler handler,
                                          std::source_location where = std::source_location::current());
    /// Ends the first registration of that handler, as cancelling its handle does.
    static void unregister(std::string_view name, const ActionHandler& handler);

    /// Posts the actions' documentation and the log of registrations to the developer-tools server, and shows the menu
    /// "actionManagerDocumentation" when that has answered.
    static void generateReport();
};

} // namespace gamemodule
