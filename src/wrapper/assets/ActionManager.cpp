/*
 * Splits an action text at semicolons into actions and each action at commas into a name and
 * arguments, then calls the handlers registered for that name. All handlers sit in one shared
 * list, and each is owned jointly by that list and the handle given to the caller. Cancelling only
 * makes a handler inactive; the next registration sweeps it out.
 */
#include "wrapper/assets/ActionManager.h"

#include "runtime/core/ClassDomain.h"
#include "runtime/core/Error.h"
#include "runtime/core/Text.h"
#include "runtime/system/Log.h"

#include <algorithm>

namespace wrapper {

using namespace runtime;

namespace {

/// The enter actions of two menus can show each other; this ends it long before the stack does.
constexpr int MAX_DEPTH = 50;

struct Handler : Registration {
    std::string action;
    Function callback;
    std::optional<std::size_t> argumentCount;
};

using Handlers = std::vector<std::shared_ptr<Handler>>;

struct State {
    Handlers handlers;
    bool hadDefault = false;
    int depth = 0;
};

// The result is a copy that shares ownership, so a handler may register or cancel others while the
// list is being run.
Handlers handlersOf(std::string_view action) {
    Handlers found = single<State>().handlers;
    std::erase_if(found, [&](const auto& handler) { return !handler->active() || handler->action != action; });
    return found;
}

void callAll(const Handlers& handlers, const Arguments& arguments) {
    for (const auto& handler : handlers) {
        // Without a set count the size is compared with itself, and so any number fits. Activity
        // is tested again because an earlier handler of the same run may have cancelled this one.
        if (handler->argumentCount.value_or(arguments.size()) != arguments.size())
            trace("Wrong number of arguments for action: " + handler->action);
        else if (handler->active())
            handler->callback(arguments);
    }
}

void runAction(const std::string& action) {
    const std::vector<std::string> parts = split(action, ",");
    if (const Handlers handlers = handlersOf(parts.front()); !handlers.empty())
        return callAll(handlers, Arguments(Value::List(parts.begin() + 1, parts.end())));

    trace("Unhandled action: " + parts.front());
    // The flag stays set after the default handlers are cancelled; the list is then empty and
    // nothing is called. The handlers get the whole action, commas included, as one argument.
    if (single<State>().hadDefault) {
        trace("Passing to the default handler:");
        callAll(handlersOf(ActionManager::DEFAULT), {action});
    }
}

} // namespace

Handle ActionManager::registerAction(std::string_view action, Function callback,
                                     std::optional<std::size_t> argumentCount) {
    auto handler = std::make_shared<Handler>();
    handler->action = action;
    handler->callback = std::move(callback);
    handler->argumentCount = argumentCount;

    State& state = single<State>();
    std::erase_if(state.handlers, [](const auto& old) { return !old->active(); });
    state.handlers.push_back(handler);
    state.hadDefault |= action == DEFAULT;
    return Handle(std::move(handler));
}

void ActionManager::unregister(std::string_view action, const Function& callback) {
    const Handlers handlers = handlersOf(action);
    if (const auto first = std::ranges::find(handlers, callback, &Handler::callback); first != handlers.end())
        (*first)->cancel();
}

void ActionManager::clear() {
    for (const auto& handler : single<State>().handlers)
        handler->cancel();
}

void ActionManager::doAction(std::string_view text) {
    // The destructor lowers the depth on every way out, also when a handler throws. The outermost
    // call has depth 1, so the 51st nested one is refused.
    struct Level {
        int& depth = ++single<State>().depth;
        ~Level() { --depth; }
    } level;
    if (level.depth > MAX_DEPTH)
        throw Error("Overlay actions are nested too deeply");

    for (const std::string& action : split(text, ";"))
        runAction(action);
}

} // namespace wrapper
