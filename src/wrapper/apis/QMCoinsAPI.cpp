/*
 * Keeps the player's account in step with the coins server. A login stores the credentials and
 * then asks for the balance and the installed apps; their replies update the one shared State and
 * call the listeners. Requests that go through callLoggedIn() are dropped until a login has
 * succeeded, whereas the login itself and the currency schemas need none. Installs reported
 * between the login and the arrival of the app list wait in the State.
 */
#include "wrapper/apis/QMCoinsAPI.h"

#include "runtime/core/ClassDomain.h"
#include "runtime/system/Log.h"
#include "wrapper/apis/APICall.h"

#include <algorithm>
#include <set>

namespace wrapper {

using namespace runtime;

namespace {

// Relies on indexing a list or nothing giving nothing, since successful replies may be either.
constexpr APICall::Server SERVER{"coinsServer", [](const Value& reply) { return !reply["error"].isNothing(); }};

struct State {
    QMCoinsAPI::Account account;
    QMCoinsAPI::Listeners listeners;
    // A set, so an app that is reported twice while the list is on its way is sent once.
    std::set<std::string> installsAwaitingList;
};

State& state() {
    return single<State>();
}

/// Whether each of the fields holds a text or a number, as the ids and amounts of a list entry must.
bool hasFields(const Value& entry, std::initializer_list<std::string_view> names) {
    return std::ranges::all_of(names, [&](auto name) { return entry[name].isText() || entry[name].isNumber(); });
}

std::string textOf(const Value& field) {
    return field.toOptionalText().value_or("");
}

APICall::Handler traceError(std::string heading) {
    return [heading](const Value& details) { trace(heading + " " + details["error"].toText()); };
}

// Gives a request without an error handler one that writes to the console. The returned call is
// not kept, as it goes on by itself.
void call(APICall request) {
    if (!request.onError)
        request.onError = traceError("[APICall] Error");
    request.send(SERVER);
}

void callLoggedIn(APICall request) {
    const QMCoinsAPI::Account& account = state().account;
    // Neither handler of a dropped request is called.
    if (!account.loggedIn)
        return;
    request.pairs.insert(request.pairs.begin(), {{"device", account.deviceId}, {"auth", account.auth}});
    call(std::move(request));
}

// The account is filled in before the listener and the two requests, because callLoggedIn() reads
// the login flag, device id and auth from it. The device id in the reply replaces the one that was
// sent.
void completeLogin(const Value& reply) {
    QMCoinsAPI::Account& account = state().account;
    account.loggedIn = true;
    account.auth = textOf(reply["auth_hash"]);
    account.username = textOf(reply["username"]);
    account.deviceId = textOf(reply["device_id"]);
    account.userObject = reply;
    state().listeners.onAuth();
    QMCoinsAPI::requestBalance();
    QMCoinsAPI::getInstalledApps();
}

void updateBalance(const Value& entries) {
    // An install's reply may lack the balance; then neither the amounts nor the listener are
    // touched.
    if (!entries.isList())
        return;
    for (const Value& entry : entries.list()) {
        if (!hasFields(entry, {"currency_id", "amount"}))
            continue;
        const std::string currency = entry["currency_id"].toText();
        // Merged entry by entry, so currencies that the reply leaves out keep their last amount.
        state().account.balance[currency] = entry["amount"];
        trace(currency + " : " + entry["amount"].toText());
    }
    state().listeners.onBalanceChange();
}

void updateApps(const Value& entries) {
    if (!entries.isList())
        return;
    // Replaces the whole list. Even an empty reply gives the optional a value, which tells
    // grantAppInstall() that the list is known.
    auto& apps = state().account.apps.emplace();
    for (const Value& entry : entries.list()) {
        if (hasFields(entry, {"app_id"}))
            apps.push_back(entry["app_id"].toText());
    }
    // Must follow the filling of the list, or grantAppInstall() would queue the ids again. It
    // skips those already listed: with "7" and "9" waiting and "7" in the list, only "9" is sent.
    // The exchange empties the queue, so each id is handled once.
    for (const std::string& appId : std::exchange(state().installsAwaitingList, {}))
        QMCoinsAPI::grantAppInstall(appId);
    state().listeners.onAppsChange();
}

void updateSchemas(const Value& schemas) {
    // Unlike the balance, the schemas are replaced as a whole. If two share a currency, the later
    // one stays.
    Value::Map& currencies = state().account.currencies;
    currencies.clear();
    for (const Value& schema : schemas.list()) {
        if (hasFields(schema, {"currency"}))
            currencies[schema["currency"].toText()] = schema;
    }
}

// The reply carries the new app list and balance, so no further request is needed.
void completeAppInstall(const Value& reply) {
    trace("App install!");
    updateApps(reply["apps"]);
    updateBalance(reply["balance"]);
}

// Common part of granting and spending, which differ only in the name of the call. The balance is
// requested again after a failure too, since the stored amount may be out of date. Without a
// login, or when the reply is null, neither callback runs.
void transfer(std::string name, const std::string& currency, int amount, const std::string& reason,
              const std::string& trigger, const Function& successCallback, const Function& failedCallback) {
    const auto onSuccess = [successCallback](const Value& reply) {
        trace("Succesful Transfer");
        QMCoinsAPI::requestBalance();
        successCallback({reply});
    };
    const auto onError = [failedCallback](const Value& details) {
        trace("Transfer Error " + details["error"].toText());
        QMCoinsAPI::requestBalance();
        failedCallback({details});
    };
    FormFields pairs{
        {"currency", currency},
        {"amount", std::to_string(amount)},
        {"reason", reason},
        {"trigger", trigger},
        {"game_id", std::to_string(state().account.gameId)},
    };
    callLoggedIn({std::move(name), std::move(pairs), onSuccess, onError});
}

} // namespace

const QMCoinsAPI::Account& QMCoinsAPI::account() {
    return state().account;
}

QMCoinsAPI::Listeners& QMCoinsAPI::listeners() {
    return state().listeners;
}

void QMCoinsAPI::loginFromDevice(const std::string& deviceId, int gameId) {
    // Stored before the reply, and kept even when the login fails.
    state().account.gameId = gameId;
    call({.name = "loginFromDevice",
          .pairs = {{"device", deviceId}},
          .onSuccess = completeLogin,
          .replyKind = Value::Kind::Map});
}

void QMCoinsAPI::requestBalance() {
    callLoggedIn({.name = "balance", .onSuccess = updateBalance, .replyKind = Value::Kind::List});
}

void QMCoinsAPI::getInstalledApps() {
    callLoggedIn({.name = "getInstalledApps",
                  .onSuccess = updateApps,
                  .onError = traceError("AppsListError:"),
                  .replyKind = Value::Kind::List});
}

void QMCoinsAPI::getCurrencySchemas() {
    call({.name = "getCurrencySchemas", .onSuccess = updateSchemas, .replyKind = Value::Kind::List});
}

void QMCoinsAPI::grantCurrency(const std::string& currency, int amount, const std::string& reason,
                               const std::string& trigger, Function successCallback, Function failedCallback) {
    transfer("grantCurrency", currency, amount, reason, trigger, successCallback, failedCallback);
}

void QMCoinsAPI::spendCurrency(const std::string& currency, int amount, const std::string& reason,
                               const std::string& trigger, Function successCallback, Function failedCallback) {
    transfer("spendCurrency", currency, amount, reason, trigger, successCallback, failedCallback);
}

// Does nothing before a login, queues the id while the app list is unknown, and otherwise sends it
// unless it is listed. The id joins the list only through the server's reply. If the list request
// fails, the queue waits for a later list.
void QMCoinsAPI::grantAppInstall(const std::string& appId) {
    const Account& known = account();
    if (!known.loggedIn)
        return;
    if (!known.apps) {
        state().installsAwaitingList.insert(appId);
    } else if (std::ranges::count(*known.apps, appId) == 0) {
        callLoggedIn({.name = "grantAppInstall",
                      .pairs = {{"app_id", appId}, {"game_id", std::to_string(known.gameId)}},
                      .onSuccess = completeAppInstall});
    }
}

// With the prefix "$" and no suffix, "5" becomes "$5". A currency without a schema gives the bare
// amount, as it does before the schemas have arrived.
std::string QMCoinsAPI::formatCurrency(const std::string& currency, const std::string& amount) {
    const Value::Map& currencies = account().currencies;
    const auto found = currencies.find(currency);
    if (found == currencies.end())
        return amount;
    return textOf(found->second["prefix"]) + amount + textOf(found->second["suffix"]);
}

} // namespace wrapper
