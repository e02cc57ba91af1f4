/*
 * Sends a call as a GET and sorts its outcome into success or failure. send() works on a shared
 * copy that the two fetch handlers hold, so the original stays unchanged and the caller can watch
 * the results appear in the copy. The fields are set before the matching handler runs.
 */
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

// Text that cannot be parsed and a JSON null look the same from here on.
Value parseOrNothing(std::string_view text) {
    try {
        return parseJson(text);
    } catch (const std::exception&) {
        return {};
    }
}

void fail(APICall& call, Value details) {
    call.error = true;
    call.errorDetails = std::move(details);
    if (call.onError)
        call.onError(call.errorDetails);
}

void takeReply(APICall& call, const APICall::Server& server, const Value& reply) {
    call.responded = true;
    // Tested before the kind, so that a server's own error map is passed on even where a list was
    // expected.
    if (server.isFailure(reply)) {
        fail(call, reply);
        return;
    }
    if (call.replyKind && !reply.isNothing() && reply.kind() != *call.replyKind) {
        // If a list was due and "{}" came, the error is "Unexpected reply {}".
        fail(call, Value::Map{{"error", "Unexpected reply " + toJson(reply)}});
        return;
    }
    call.response = reply;
    if (call.onSuccess && !reply.isNothing())
        call.onSuccess(call.response);
}

} // namespace

std::shared_ptr<const APICall> APICall::send(const Server& server) const {
    const std::string address = buildSetting(server.setting) + "/api/" + name + "?";
    trace("[APICall] " + address + encodeForm(masked(pairs)));

    const auto call = std::make_shared<APICall>(*this);
    const auto onReply = [call, server](const Bytes& text) { takeReply(*call, server, parseOrNothing(text)); };
    const auto onNoReply = [call](const Error& reason) { fail(*call, Value::Map{{"error", reason.message()}}); };
    fetch({.url = address + encodeForm(pairs)}, {onReply, onNoReply}).detach();
    return call;
}

} // namespace wrapper
