/*
 * Sends the newsletter form as the query of a single request and passes the outcome to the
 * callback, if there is one.
 */
#include "gamemodule/apis/GameDataAPI.h"

#include "runtime/net/Fetch.h"
#include "runtime/net/Url.h"
#include "runtime/system/Descriptor.h"
#include "runtime/xml/Json.h"

namespace gamemodule {

using namespace runtime;

void GameDataAPI::subscribe(const std::string& gameId, const std::string& email, const std::string& name,
                            const std::string& context, std::function<void(const Value&)> callback) {
    FormFields fields{{"game_id", gameId}, {"email", email}};
    // An empty name is left out, while the context is sent even when empty.
    if (!name.empty())
        fields.emplace_back("name", name);
    fields.emplace_back("context", context);

    // Without a callback the listener stays empty, and the outcome is ignored.
    FetchListener listener;
    if (callback) {
        // The listener holds its own copy of the callback, since the answer comes after this
        // method has returned.
        listener.onComplete = [callback](const Bytes& answer) {
            try {
                callback(parseJson(answer));
            } catch (const std::exception&) {
                // The subscription has gone out; nobody waits to hear that its answer was of no use.
            }
        };
        listener.onError = [callback](const Error&) { callback(Value::Map{{"error", "Failed to make request"}}); };
    }
    fetch({.url = buildSetting("gameDataServer") + "/api/subscribe?" + encodeForm(fields)}, listener).detach();
}

} // namespace gamemodule
