#pragma once

#include "runtime/core/Value.h"
#include "runtime/net/Url.h"

#include <functional>
#include <string>
#include <string_view>

namespace wrapper {

/// One GET of "/api/" and a name from one of the maker's servers, which answers in JSON. It is made once, and never
/// retried. A reply that is no JSON, or is null, reaches neither handler.
struct APICall {
    using Handler = std::function<void(const runtime::Value&)>;

    struct Server {
        /// The build setting that holds its address.
        std::string_view setting;
        bool (*isFailure)(const runtime::Value& reply);
    };

    /// Writes the address to the console, with the value of the pair "auth" masked. The request outlives this object.
    void send(const Server& server) const;

    std::string name;
    runtime::FormFields pairs;
    /// Gets the reply.
    Handler onSuccess;
    /// Gets a map with the field "error": the server's reply, or the reason why none came.
    Handler onError;
};

} // namespace wrapper
