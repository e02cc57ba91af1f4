/*
 * Sends stats and subscriptions to the game-data server as form fields. init() fills one shared
 * State, and logStat() and subscribe() both go through call(), which puts the game id, device and
 * context from that State before their own pairs. In a build that hosts several games,
 * comboGameLoaded() swaps the game id and unloadComboGame() puts the main one back, so stats
 * logged in between carry the loaded game's id.
 */
#include "wrapper/apis/QMGameDataAPI.h"

#include "runtime/core/ClassDomain.h"
#include "runtime/core/Error.h"
#include "runtime/core/time/Clock.h"
#include "runtime/system/Log.h"
#include "wrapper/apis/APICall.h"

namespace wrapper {

using namespace runtime;

namespace {

constexpr APICall::Server SERVER{"gameDataServer", [](const Value& reply) { return reply.has("error"); }};

struct State {
    bool initialized = false;
    std::string gameId;
    std::string mainGameId;
    std::string deviceId;
    std::string context;
    bool comboGame = false;
    /// The elapsed time at which the loaded combo game started; nothing while none is loaded.
    std::optional<double> comboStart;
};

using Pair = FormFields::value_type;

// The subject is sent even with an empty value, while a detail with an empty value is dropped. The
// ids are copied into the request here, so a later change of game does not alter it.
void call(std::string name, Pair subject, Pair detail, Function onSuccess, Function onError) {
    const State& state = single<State>();
    if (!state.initialized)
        throw Error("GameData API not initialized");
    FormFields pairs{{"game_id", state.gameId}, {"device", state.deviceId}, {"context", state.context}};
    pairs.push_back(std::move(subject));
    if (!detail.second.empty())
        pairs.push_back(std::move(detail));
    const APICall request{
        .name = std::move(name),
        .pairs = std::move(pairs),
        .onSuccess = [onSuccess](const Value& reply) { onSuccess({reply}); },
        .onError = [onError](const Value& details) { onError({details}); },
    };
    request.send(SERVER);
}

} // namespace

void QMGameDataAPI::init(std::string gameId, std::string deviceId, std::string context, bool comboGame) {
    State& state = single<State>();
    state.gameId = state.mainGameId = std::move(gameId);
    state.deviceId = std::move(deviceId);
    state.context = std::move(context);
    state.comboGame = comboGame;
    state.initialized = true;
}

const std::string& QMGameDataAPI::gameId() {
    return single<State>().gameId;
}

const std::string& QMGameDataAPI::deviceId() {
    return single<State>().deviceId;
}

const std::string& QMGameDataAPI::context() {
    return single<State>().context;
}

bool QMGameDataAPI::comboGame() {
    return single<State>().comboGame;
}

void QMGameDataAPI::logStat(int stat, std::string_view data, Function onSuccess, Function onError) {
    call("logStat", {"stat", std::to_string(stat)}, Pair("data", data), std::move(onSuccess), std::move(onError));
}

void QMGameDataAPI::subscribe(std::string_view email, std::string_view name, Function onSuccess, Function onError) {
    call("subscribe", Pair("email", email), Pair("name", name), std::move(onSuccess), std::move(onError));
}

void QMGameDataAPI::comboGameLoaded(std::string gameId) {
    State& state = single<State>();
    if (!state.comboGame)
        return;
    if (state.comboStart)
        trace("[QMGameDataAPI] Bad game switch, no unload called for previous combo game.");
    // Logged before the id changes, so this stat still carries the previous id and names the new
    // game in its data.
    logStat(STAT_COMBOGAME_LOAD, gameId);
    state.gameId = std::move(gameId);
    state.comboStart = elapsedTime();
}

void QMGameDataAPI::unloadComboGame() {
    State& state = single<State>();
    if (!state.comboGame || !state.comboStart)
        return;
    // The clock counts milliseconds and the cast cuts off the fraction: a start at 5000 and an
    // unload at 66900 give 61 seconds.
    const auto seconds = static_cast<std::int64_t>((elapsedTime() - *state.comboStart) / 1000);
    // The main id is back before the stat is logged. The unload stat therefore carries the main
    // game's id, and the game that was played travels in the data, followed by a comma and the
    // seconds.
    const std::string played = std::exchange(state.gameId, state.mainGameId);
    state.comboStart.reset();
    logStat(STAT_COMBOGAME_UNLOAD, played + "," + std::to_string(seconds));
}

} // namespace wrapper
