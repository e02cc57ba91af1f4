/*
 * Joins a game to its container: commands go out through a receiver function that the container
 * hands over, messages come in by name and are raised as events, and optional services are called
 * by name on a wrapper object. What both ends share lives in one State per class domain, so the
 * plain members can be reached while there is no instance. create() must come before gameReady(),
 * and the handshake completes once gameReady() and containerReady() have both been called, in
 * either order.
 */
#include "gamemodule/qmgameapi/QMGameAPI.h"

#include "gamemodule/qmgameapi/CoinsAPI.h"
#include "gamemodule/qmgameapi/ConfigAPI.h"
#include "gamemodule/qmgameapi/GamedataAPI.h"
#include "gamemodule/qmgameapi/InsightsAPI.h"
#include "gamemodule/qmgameapi/events/QMGameEvent.h"
#include "runtime/core/Error.h"
#include "runtime/system/Log.h"

#include <utility>

namespace gamemodule {

using namespace runtime;

namespace {

// Message names and event types can differ: "qmSetPlatform" is raised as "qmwSetPlatform", while
// "qmProfileChanged" keeps its name. A name not listed here raises nothing.
constexpr std::pair<std::string_view, std::string_view> EVENT_OF_MESSAGE[] = {
    {"qmSetPlatform", QMGameEvent::SETTING_PLATFORM},
    {"qmProfileChanged", QMGameEvent::PROFILE_CHANGED},
    {"qmUserPressedBackButton", QMGameEvent::USER_PRESSED_BACK_BUTTON},
    {"qmwGamePausing", QMGameEvent::GAME_PAUSING},
    {"qmwGameResumed", QMGameEvent::GAME_RESUMED},
    {"qmwMoreGamesShowing", QMGameEvent::MORE_GAMES_SHOWING},
    {"qmwMoreGamesDismissed", QMGameEvent::MORE_GAMES_DISMISSED},
    {"qmwGameQuitting", QMGameEvent::GAME_QUITTING},
};

// Not tied to one instance: create() sets the platform text and config anew, while dispose() drops
// only `instance`.
struct State {
    std::optional<std::string> platform;
    std::string playerName = "NotSet";
    std::shared_ptr<Object> wrapperAPI;
    std::shared_ptr<ConfigAPI> config;
    bool gameHandlesBackButton = false;

    bool gameReady = false;
    bool containerReady = false;
    /// Takes the command, the game id and the list of arguments.
    Function receiver;
    // Set by create() around the construction, because std::make_shared needs a public constructor
    // and this flag is what lets it refuse other callers.
    bool creating = false;
    std::shared_ptr<QMGameAPI> instance;
};

State& state() {
    return single<State>();
}

// The game id is a parameter because callWrapper() reports failures under "failed" instead of the
// instance's id.
void sendAs(const std::string& gameId, std::string_view command, Value::List arguments) {
    if (!state().containerReady)
        throw Error("API not ready; wait for QMGameEvent.CONTAINER_READY.");
    trace("**dispatch internal:" + std::string(command));
    state().receiver({command, gameId, std::move(arguments)});
}

// The accessors hold a pointer to member and call state() at each access, so they use the State of
// the domain current at that moment. `convert` turns the written value into the member's type.
template <class Member, class Conversion>
void exposeMember(Object& object, const std::string& name, Member State::*member, Conversion convert) {
    object.defineProperty(
        name, [member] { return Value(state().*member); },
        [member, convert](const Arguments& value) { state().*member = std::invoke(convert, value[0]); });
}

} // namespace

std::shared_ptr<Object> QMGameAPI::makeClassObject() {
    auto api = std::make_shared<Object>();
    exposeMember(*api, "platform", &State::platform, &Value::toOptionalText);
    exposeMember(*api, "playerName", &State::playerName, &Value::toText);
    exposeMember(*api, "wrapperAPI", &State::wrapperAPI, &Value::object);
    exposeMember(*api, "gameHandlesBackButton", &State::gameHandlesBackButton, &Value::toFlag);
    // Defined with a getter only: the container sets flags inside the object and does not replace
    // it.
    api->defineProperty("config", [] { return std::shared_ptr<Object>(config()); });
    api->defineProperty("VERSION", [] { return VERSION; });

    api->defineMethod("__containerReady", [](const Arguments& given) { containerReady(given[0].function()); });
    // Only the number of arguments is passed on, for the trace; listeners never see their
    // contents.
    api->defineMethod("__onContainerMessage",
                      [](const Arguments& given) { onContainerMessage(given.text(0), given[1].list().size()); });
    api->defineMethod("__dispose", [] { dispose(); });
    return api;
}

// A second call throws until dispose() has released the first instance.
QMGameAPI& QMGameAPI::create(Stage* stage, const std::string& gameId) {
    auto& shared = state();
    if (shared.instance)
        throw Error("QMGameAPI Already Initialized.");
    shared.creating = true;
    shared.instance = std::make_shared<QMGameAPI>(stage, gameId);
    shared.config = std::make_shared<ConfigAPI>();
    shared.creating = false;
    return *shared.instance;
}

QMGameAPI& QMGameAPI::getInstance() {
    if (!state().instance)
        throw Error("QMGameAPI Not initialized; call create(Stage,gameId).");
    return *state().instance;
}

QMGameAPI::QMGameAPI(Stage* stage, std::string gameId) : stage_(stage), gameId_(std::move(gameId)) {
    if (!state().creating)
        throw Error("Initialize QMGameAPI with QMGameAPI.create(Stage,gameId).");
    // Replaces whatever was written to platform before create(), so the container's value has to
    // come later.
    platform() = "willBeSetAfterAPIReadyEvent";
}

std::optional<std::string>& QMGameAPI::platform() {
    return state().platform;
}

std::string& QMGameAPI::playerName() {
    return state().playerName;
}

std::shared_ptr<Object>& QMGameAPI::wrapperAPI() {
    return state().wrapperAPI;
}

const std::shared_ptr<ConfigAPI>& QMGameAPI::config() {
    return state().config;
}

bool& QMGameAPI::gameHandlesBackButton() {
    return state().gameHandlesBackButton;
}

// The three service classes have no fields, so a fresh object for each call loses nothing.
CoinsAPI QMGameAPI::coins() {
    return {};
}

InsightsAPI QMGameAPI::insights() {
    return {};
}

GamedataAPI QMGameAPI::gamedata() {
    return {};
}

// getInstance() comes first, so a call before create() throws with the flag still unset.
// std::exchange lets only the first call count: a second one finds true and does not repeat the
// handshake. If the container is not ready yet, containerReady() completes it later.
void QMGameAPI::gameReady() {
    const bool containerWaits = getInstance().isContainerReady();
    if (!std::exchange(state().gameReady, true) && containerWaits)
        completeHandshake();
}

bool QMGameAPI::isContainerReady() const {
    return state().containerReady;
}

// The receiver and the flag must both be set before completeHandshake(), whose "qmGameReady"
// passes through sendAs(), which checks the one and calls the other.
void QMGameAPI::containerReady(Function receiver) {
    state().receiver = std::move(receiver);
    state().containerReady = true;
    if (state().gameReady)
        completeHandshake();
}

void QMGameAPI::completeHandshake() {
    raise(QMGameEvent::CONTAINER_READY);
    send("qmGameReady");
}

void QMGameAPI::onContainerMessage(const std::string& name, std::size_t argumentCount) {
    trace("on container message:" + name + "/" + std::to_string(argumentCount));
    // Early messages are dropped, not queued, so listeners never hear of them.
    if (!state().gameReady)
        return trace("container msg ignored, game not ready.");
    for (const auto& [message, type] : EVENT_OF_MESSAGE) {
        if (message == name)
            raise(type);
    }
}

// Taking the instance out of State first makes getInstance() throw and raise() do nothing from
// here on. The records are cleared explicitly because raise() may still hold a copy that keeps the
// instance alive for a while. A repeated call finds null and does nothing.
void QMGameAPI::dispose() {
    if (const auto instance = std::exchange(state().instance, nullptr))
        instance->listeners_.clear();
}

void QMGameAPI::raise(std::string_view type) {
    // The copy keeps the instance alive when a listener quits the game.
    if (const auto instance = state().instance)
        instance->events_.dispatchEvent(QMGameEvent(type));
}

void QMGameAPI::addEventListener(std::string_view type, const Function& listener, bool useCapture, int priority) {
    QMGameAPI& api = getInstance();
    // Adding the same type, listener and capture flag again replaces the record, so the listener
    // is not called twice and takes the new priority.
    api.removeEventListener(type, listener, useCapture);
    // The dispatcher gets this wrapper and not the listener itself, so the record keeps the
    // original function for equals() to compare.
    const auto tell = [listener](Event& event) { listener({event.type()}); };
    api.listeners_.push_back(
        {std::string(type), listener, useCapture, api.events_.addEventListener(type, tell, {priority, useCapture})});
}

void QMGameAPI::removeEventListener(std::string_view type, const Function& listener, bool useCapture) {
    std::erase_if(listeners_, [&](const auto& record) { return record.equals(type, listener, useCapture); });
}

// As the record stays, a later removeEventListener() or addEventListener() still finds and erases
// it.
void QMGameAPI::removeSuperListener(std::string_view type, const Function& listener, bool useCapture) {
    for (auto& record : listeners_) {
        if (record.equals(type, listener, useCapture))
            record.registration.cancel();
    }
}

void QMGameAPI::send(std::string_view command, Value::List arguments) {
    sendAs(getInstance().gameId_, command, std::move(arguments));
}

void QMGameAPI::submitStat(const std::string& name, int value, bool showLeaderboard, const std::string& type) const {
    // Checked before sending, so a type such as "avg" throws and nothing reaches the container.
    if (type != STAT_TYPE_MIN && type != STAT_TYPE_MAX && type != STAT_TYPE_REPLACE) {
        throw Error("Invalid stat type.  Valid types are QMGameAPI.STAT_TYPE_MIN, QMGameAPI.STAT_TYPE_MAX, "
                    "QMGameAPI.STAT_TYPE_REPLACE",
                    ErrorId::InvalidArgument);
    }
    send("qmReceiveStat", {name, value, showLeaderboard, type});
}

Value QMGameAPI::callWrapper(std::string_view method, const Arguments& arguments) {
    getInstance(); // Throws before create().
    // The copy keeps the wrapper alive if the called method replaces wrapperAPI.
    const auto wrapper = wrapperAPI();
    // DomainUnloaded is no std::exception, so it passes this catch and goes on unwinding a game
    // that the wrapper call has unloaded.
    try {
        return wrapper ? wrapper->get(method).function()(arguments) : Value();
    } catch (const std::exception&) {
        const Error error = Error::caught();
        sendAs("failed", "qmLog",
               {"failed api call of:" + std::string(method) + " message:" + error.message() +
                " error id:" + std::to_string(static_cast<int>(error.id()))});
        return {};
    }
}

bool QMGameAPI::isPackageInstalled(const std::string& packageId) {
    trace("[QMGameAPI] Checking if package is installed: " + packageId);
    return callWrapper("isPackageInstalled", {packageId}).toFlag();
}

} // namespace gamemodule
