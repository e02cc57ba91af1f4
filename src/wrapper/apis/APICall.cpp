#include "wrapper/apis/APICall.h"

#include "runtime/net/Fetch.h"
#include "runtime/system/Descriptor.h"
#include "runtime/system/Log.h"
#include "runtime/xml/Json.h"

namespace wrapper {

using namespace runtime;

namespace {

constexpr char SECRET_KEY[] = "auth";

FormFields masked(FormFields pairs) {
    for (auto& [key, value] : pairs) {
        if (key == SECRET_KEY)
            value = "hidden";
    }
    return pairs;
}

Value parseOrNothing(std::string_view text) {
    try {
        return parseJson(text);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

void APICall::send(const Server& server) const {
    const std::string address = buildSetting(server.setting) + "/api/" + name + "?";
    trace("[APICall] " + address + encodeForm(masked(pairs)));

    const auto onReply = [onSuccess = onSuccess, onError = onError, server](const Bytes& text) {
        const Value reply = parseOrNothing(text);
        const Handler& handler = server.isFailure(reply) ? onError : onSuccess;
        if (handler && !reply.isNothing())
            handler(reply);
    };
    const auto onNoReply = [onError = onError](const Error& error) {
        if (onError)
            onError(Value::Map{{"error", error.message()}});
    };
    fetch({.url = address + encodeForm(pairs)}, {onReply, onNoReply}).detach();
}

} // namespace wrapper
