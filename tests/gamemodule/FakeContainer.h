#pragma once

#include "runtime/core/values/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace gamemodule {

/// The container's end of the protocol, as far as a game can tell.
class FakeContainer {
public:
    /// Writes the API's members, shakes hands and announces the platform "testing", as the app does after a load.
    void connect(std::shared_ptr<runtime::Object> apiClass);
    void send(const std::string& message) const;

    /// Offers a wrapper-API method that gives `result` and is recorded.
    void offer(const std::string& method, const runtime::Value& result = {});
    /// The game commands and the offered methods' calls since the last time, each as `name(first,second)`.
    std::vector<std::string> takeCalls();

    std::shared_ptr<runtime::Object> api;
    std::shared_ptr<runtime::Object> wrapperAPI = std::make_shared<runtime::Object>();
    std::string lastGameId;
    /// Hears each command's name after it has been recorded.
    runtime::Function onCommand;

private:
    void record(const std::string& name, const runtime::Value& arguments);

    std::vector<std::string> calls_;
};

} // namespace gamemodule
