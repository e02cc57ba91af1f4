#include "wrapper/apis/APICall.h"

#include "runtime/net/Fetch.h"
#include "runtime/system/Descriptor.h"
#include "runtime/system/Log.h"
#include "runtime/xml/Json.h"

namespace wrapper {

using namespace runtime;

namespace {

constexpr char SECRET_KEY[] = "auth";

/// For an address, and for an error text that may quote one.
std::string maskSecret(std::string text, const FormFields& pairs) {
    for (const auto& pair : pairs) {
        if (pair.first == SECRET_KEY)
            text = replaceAll(text, encodeForm({pair}), pair.first + "=***");
    }
    return text;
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
    const std::string url = buildSetting(server.setting) + "/api/" + name + "?" + encodeForm(pairs);
    trace("[APICall] " + maskSecret(url, pairs));

    const auto onReply = [*this, server](const Bytes& text) {
        const Value reply = parseOrNothing(text);
        const Handler& handler = server.isFailure(reply) ? onError : onSuccess;
        if (handler && !reply.isNothing())
            handler(reply);
    };
    const auto onNoReply = [*this](const Error& error) {
        if (onError)
            onError(Value::Map{{"error", maskSecret(error.message(), pairs)}});
    };
    fetch({.url = url}, {onReply, onNoReply}).detach();
}

} // namespace wrapper
