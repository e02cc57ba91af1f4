#pragma once

#include "runtime/core/values/Object.h"

namespace wrapper {

/// The wrapper's connection to a game's API class. The game may quit inside any call, which destroys the proxy.
class ApiProxy {
public:
    /// `apiCallback` receives the game's commands.
    ApiProxy(std::shared_ptr<runtime::Object> apiClass, runtime::Function apiCallback)
        : apiClass(std::move(apiClass)), apiCallback_(std::move(apiCallback)) {}

    void tellGameAPIReady() const { apiClass->call("__containerReady", {apiCallback_}); }
    void notifyGame(std::string_view event) const {
        apiClass->call("__onContainerMessage", {event, runtime::Value::List{0}});
    }
    void dispose() const {
        if (apiClass->has("__dispose"))
            apiClass->call("__dispose");
    }

    const std::shared_ptr<runtime::Object> apiClass;

private:
    runtime::Function apiCallback_;
};

} // namespace wrapper
