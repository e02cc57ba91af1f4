/*
 * Plays the container for a game under test: it fills in the API class, hands it a receiver for
 * the game's commands and keeps a list of what the game asks for. connect has to come first,
 * because send goes through the `api` that it stores. Commands and calls of offered methods share
 * one list, in the order of their coming.
 */
#include "FakeContainer.h"

#include <utility>

namespace gamemodule {

using namespace runtime;

void FakeContainer::connect(std::shared_ptr<Object> apiClass) {
    api = std::move(apiClass);
    api->set("platform", "testing");
    api->set("playerName", "Guest");
    api->set("wrapperAPI", wrapperAPI);
    if (const auto config = api->get("config").object()) {
        config->set("showQuitButtons", true);
        config->set("showMoreGamesButtons", true);
    }
    // A command carries its name, the game's id and its arguments, in this order.
    const Function receiver = [this](const Arguments& command) {
        record(command.text(0), command[2]);
        lastGameId = command.text(1);
        onCommand({command[0]});
    };
    api->call("__containerReady", {receiver});
    send("qmSetPlatform");
}

void FakeContainer::send(const std::string& message) const {
    api->call("__onContainerMessage", {message, Value::List{0}});
}

void FakeContainer::offer(const std::string& method, const Value& result) {
    wrapperAPI->defineMethod(method, [this, method, result](const Arguments& arguments) {
        record(method, arguments.values());
        return result;
    });
}

std::vector<std::string> FakeContainer::takeCalls() {
    return std::exchange(calls_, {});
}

void FakeContainer::record(const std::string& name, const Value& arguments) {
    calls_.push_back(name + "(" + arguments.toText() + ")");
}

} // namespace gamemodule
