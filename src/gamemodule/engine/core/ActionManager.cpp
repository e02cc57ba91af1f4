/*
 * Keeps a list of handlers for each action name and runs them from text. doAction() cuts the text
 * at semicolons, and runAction() cuts each action at commas, where the first field selects the
 * list and the others become the arguments. The lists hold weak pointers, while the handles given
 * out by registerAction() own the entries, so a handler ends with its handle. The registry is a
 * single object that all these functions share, including the nesting count that bounds actions
 * started by other actions.
 */
#include "gamemodule/engine/core/ActionManager.h"

#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/core/ActionReport.h"
#include "gamemodule/engine/core/Utility.h"
#include "runtime/core/ClassDomain.h"
#include "runtime/core/Error.h"
#include "runtime/core/Text.h"
#include "runtime/net/Fetch.h"
#include "runtime/system/Descriptor.h"

#include <map>

namespace gamemodule {

using namespace runtime;

namespace {

/// Documents can make actions fire each other in a ring; this ends it long before the stack does.
constexpr int MAX_NESTING = 100;

// The registration that a caller's handle owns, together with the code to run.
struct Entry : Registration {
    explicit Entry(ActionHandler handler) : handler(std::move(handler)) {}

    ActionHandler handler;
};

using Entries = std::vector<std::weak_ptr<Entry>>;

struct LogRecord {
    /// A key of Registry::actionFunctions, none of which is ever removed.
    const std::string* name;
    std::source_location where;
};

struct Registry {
    // A std::map leaves its nodes in place when names are added, which keeps the key pointers in
    // registerLog good. The transparent comparison lets find() take a string_view.
    std::map<std::string, Entries, std::less<>> actionFunctions;
    // Grows with each registration and keeps those that have ended, so the report shows them too.
    std::vector<LogRecord> registerLog;
    int nesting = 0;
};

// Counts one level of doAction() for as long as it lives, also when a handler throws. The check
// comes before the increment because a constructor that throws gets no destructor call. 100 levels
// may be open at once, and the 101st throws.
class NestingScope {
public:
    explicit NestingScope(int& nesting) : nesting_(nesting) {
        if (nesting_ >= MAX_NESTING)
            throw Error("Actions are nested too deeply");
        ++nesting_;
    }
    NestingScope(const NestingScope&) = delete;
    NestingScope& operator=(const NestingScope&) = delete;
    ~NestingScope() { --nesting_; }

private:
    int& nesting_;
};

// An entry can be cancelled while a shared pointer still holds it, so being alive is not enough.
std::shared_ptr<Entry> lockActive(const std::weak_ptr<Entry>& weak) {
    const auto entry = weak.lock();
    return entry && entry->active() ? entry : nullptr;
}

/// Takes a copy of the list, which the handlers may change.
void callEach(Entries entries, const ActionArguments& arguments) {
    for (const auto& weak : entries) {
        // Checked right before each call, since an earlier handler may have ended this one. The
        // shared pointer also keeps the entry alive if its handler ends its own registration.
        if (const auto entry = lockActive(weak))
            entry->handler(arguments);
    }
}

void runAction(const Registry& registry, const std::string& action) {
    // "setVar,score,0" gives the name "setVar" and, once that is erased, the arguments "score" and
    // "0".
    ActionArguments fields = split(action, ",");
    // A name stays in the map after its last handler has ended. Such an action then does nothing
    // and does not fall to DEFAULT.
    if (const auto named = registry.actionFunctions.find(fields.front()); named != registry.actionFunctions.end()) {
        fields.erase(fields.begin());
        callEach(named->second, fields);
    } else if (const auto rest = registry.actionFunctions.find(ActionManager::DEFAULT);
               rest != registry.actionFunctions.end()) {
        callEach(rest->second, {action});
    }
}

std::string registrationLog() {
    std::string text;
    for (const auto& [name, where] : single<Registry>().registerLog)
        text += *name + ":\n\t" + describe(where) + "\n";
    return text;
}

} // namespace

void ActionManager::doAction(std::string_view text) {
    auto& registry = single<Registry>();
    const NestingScope scope(registry.nesting);
    // The cut at semicolons comes before the replacement, so a semicolon in a filled-in value
    // starts no new action. A comma in one does separate arguments, because runAction() splits
    // afterwards.
    for (const auto& action : split(text, ";"))
        runAction(registry, Utility::replaceText(action));
}

Handle ActionManager::registerAction(std::string_view name, ActionHandler handler, std::source_location where) {
    auto& registry = single<Registry>();
    auto& [key, entries] = *registry.actionFunctions.try_emplace(std::string(name)).first;
    // Ended entries leave the list here. This is harmless to a running action, as callEach() walks
    // its own copy.
    std::erase_if(entries, [](const auto& weak) { return !lockActive(weak); });

    auto entry = std::make_shared<Entry>(std::move(handler));
    entries.push_back(entry);
    registry.registerLog.push_back({&key, where});
    return Handle(std::move(entry));
}

void ActionManager::unregister(std::string_view name, const ActionHandler& handler) {
    const auto& actions = single<Registry>().actionFunctions;
    const auto named = actions.find(name);
    if (named == actions.end())
        return;
    for (const auto& weak : named->second) {
        // Handlers compare equal when they share the same code object, so the caller must pass a
        // copy of the handler it registered. Wrapping the same lambda again does not match.
        if (const auto entry = lockActive(weak); entry && entry->handler == handler)
            return entry->cancel();
    }
}

void ActionManager::generateReport() {
    // The body of the answer is the address of the page. It is stored before the menu opens, so
    // that the menu can use it.
    const auto showPage = [](const Bytes& address) {
        GameState::set("actionManagerDocumentationUrl", address);
        doAction("showMenu,actionManagerDocumentation");
    };
    // No handle is kept, so the request is detached to let it outlive this call.
    fetch({.url = buildSetting("developerToolsServer") + "/tools/documentor.php",
           .method = Request::Method::Post,
           .body = actionReport(registrationLog()),
           .contentType = "application/json"},
          {.onComplete = showPage})
        .detach();
}

} // namespace gamemodule
