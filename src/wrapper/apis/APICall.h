#pragma once

#include "runtime/core/values/Value.h"
#include "runtime/net/Url.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace wrapper {

/// One GET of "/api/" and a name from one of the maker's servers, which answers in JSON. A failure is
/// not tried again. A reply that is no JSON, or is null, reaches neither handler.
struct APICall {
    using Handler = std::function<void(const runtime::Value&)>;

    struct Server {
        /// The build setting that holds its address.
        std::string_view setting;
        bool (*isFailure)(const runtime::Value& reply);
    };

    /// Writes the address to the console, with the value of the pair "auth" masked. Gives the call that is under way,
    /// a copy of this one, which goes on whether or not it is kept.
    std::shared_ptr<const APICall> send(const Server& server) const;

    std::string name;
    runtime::FormFields pairs;
    /// Gets `response`.
    Handler onSuccess;
    /// Gets `errorDetails`.
    Handler onError;
    /// When set, a reply of another kind is a failure.
    std::optional<runtime::Value::Kind> replyKind;

    /// The server has answered, in whatever way.
    bool responded = false;
    bool error = false;
    /// The reply of a success.
    runtime::Value response;
    /// A map with the field "error": the server's reply, or the reason why none came.
    runtime::Value errorDetails;
};

} // namespace wrapper
