#include "wrapper/apis/QMCoinsAPI.h"

#include "runtime/core/ClassDomain.h"
#include "runtime/system/Log.h"
#include "wrapper/apis/APICall.h"

#include <algorithm>
#include <set>

namespace wrapper {

using namespace runtime;

namespace {

constexpr APICall::Server SERVER{"coinsServer", [](const Value& reply) { return !reply["error"].isNothing(); }};

struct State {
    QMCoinsAPI::Account account;
    QMCoinsAPI::Listeners listeners;
    std::set<std::string> installsAwaitingList;
};

State& state() {
    return single<State>();
}

using FieldNames = std::initializer_list<std::string_view>;

bool hasFields(const Value& record, FieldNames names) {
    return std::ranges::all_of(names, [&](auto name) { return record[name].isText() || record[name].isNumber(); });
}

bool isListWithFields(const Value& list, FieldNames names) {
    return list.isList() && std::ranges::all_of(list.list(), [&](auto& record) { return hasFields(record, names); });
}

APICall::Handler traceError(std::string heading) {
    return [heading](const Value& details) { trace(heading + " " + details["error"].toText()); };
}

void call(APICall request) {
    if (!request.onError)
        request.onError = traceError("[APICall] Error");
    request.send(SERVER);
}

void callLoggedIn(APICall request) {
    const QMCoinsAPI::Account& account = state().account;
    if (!account.loggedIn)
        return;
    request.pairs.insert(request.pairs.begin(), {{"device", account.deviceId}, {"auth", account.auth}});
    call(std::move(request));
}

void completeLogin(const Value& reply) {
    if (!hasFields(reply, {"auth_hash", "username", "device_id"}))
        return;
    QMCoinsAPI::Account& account = state().account;
    account.loggedIn = true;
    account.auth = reply["auth_hash"].toText();
    account.username = reply["username"].toText();
    account.deviceId = reply["device_id"].toText();
    account.userObject = reply;
    state().listeners.onAuth();
    QMCoinsAPI::requestBalance();
    QMCoinsAPI::getInstalledApps();
}

void updateBalance(const Value& entries) {
    if (!isListWithFields(entries, {"currency_id", "amount"}))
        return;
    for (const Value& entry : entries.list()) {
        const std::string currency = entry["currency_id"].toText();
        state().account.balance[currency] = entry["amount"];
        trace(currency + " : " + entry["amount"].toText());
    }
    state().listeners.onBalanceChange();
}

void updateApps(const Value& entries) {
    if (!isListWithFields(entries, {"app_id"}))
        return;
    auto& apps = state().account.apps.emplace();
    for (const Value& entry : entries.list())
        apps.push_back(entry["app_id"].toText());
    for (const std::string& appId : std::exchange(state().installsAwaitingList, {}))
        QMCoinsAPI::grantAppInstall(appId);
    state().listeners.onAppsChange();
}

void updateSchemas(const Value& schemas) {
    if (!isListWithFields(schemas, {"currency", "prefix", "suffix"}))
        return;
    Value::Map& currencies = state().account.currencies;
    currencies.clear();
    for (const Value& schema : schemas.list())
        currencies[schema["currency"].toText()] = schema;
}

void completeAppInstall(const Value& reply) {
    trace("App install!");
    updateApps(reply["apps"]);
    updateBalance(reply["balance"]);
}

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
    state().account.gameId = gameId;
    call({.name = "loginFromDevice", .pairs = {{"device", deviceId}}, .onSuccess = completeLogin});
}

void QMCoinsAPI::requestBalance() {
    callLoggedIn({.name = "balance", .onSuccess = updateBalance});
}

void QMCoinsAPI::getInstalledApps() {
    callLoggedIn({.name = "getInstalledApps", .onSuccess = updateApps, .onError = traceError("AppsListError:")});
}

void QMCoinsAPI::getCurrencySchemas() {
    call({.name = "getCurrencySchemas", .onSuccess = updateSchemas});
}

void QMCoinsAPI::grantCurrency(const std::string& currency, int amount, const std::string& reason,
                               const std::string& trigger, Function successCallback, Function failedCallback) {
    transfer("grantCurrency", currency, amount, reason, trigger, successCallback, failedCallback);
}

void QMCoinsAPI::spendCurrency(const std::string& currency, int amount, const std::string& reason,
                               const std::string& trigger, Function successCallback, Function failedCallback) {
    transfer("spendCurrency", currency, amount, reason, trigger, successCallback, failedCallback);
}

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

std::string QMCoinsAPI::formatCurrency(const std::string& currency, const std::string& amount) {
    const Value::Map& currencies = account().currencies;
    const auto found = currencies.find(currency);
    if (found == currencies.end())
        return amount;
    return found->second["prefix"].toText() + amount + found->second["suffix"].toText();
}

} // namespace wrapper
