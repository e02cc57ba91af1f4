#pragma once

#include "runtime/core/values/Function.h"

#include <optional>
#include <string>
#include <vector>

namespace wrapper {

/// The client of the coins server, the virtual currency that the maker's games share. Until a login has succeeded, all
/// but the login and the schemas do nothing and call no callback. A login reply that is no object, or a list reply that
/// is no list, fails the call; list entries that lack a field the update needs are passed over.
class QMCoinsAPI {
public:
    /// What the server has told so far.
    struct Account {
        int gameId = 1;
        bool loggedIn = false;
        std::string auth;
        std::string username;
        std::string deviceId;
        /// The whole login reply.
        runtime::Value userObject;
        /// Amounts by currency id.
        runtime::Value::Map balance;
        /// Schemas by currency name.
        runtime::Value::Map currencies;
        /// The apps whose install has been credited; nothing before the first list.
        std::optional<std::vector<std::string>> apps;
    };

    /// Each is called without arguments.
    struct Listeners {
        runtime::Function onAuth;
        runtime::Function onBalanceChange;
        runtime::Function onAppsChange;
    };

    static const Account& account();
    static Listeners& listeners();

    /// On success the balance and the credited apps are requested.
    static void loginFromDevice(const std::string& deviceId, int gameId);
    static void requestBalance();
    static void getInstalledApps();
    static void getCurrencySchemas();

    /// The callback gets the reply or the error. It runs before the new balance has arrived.
    static void grantCurrency(const std::string& currency, int amount, const std::string& reason,
                              const std::string& trigger, runtime::Function successCallback = {},
                              runtime::Function failedCallback = {});
    static void spendCurrency(const std::string& currency, int amount, const std::string& reason,
                              const std::string& trigger, runtime::Function successCallback = {},
                              runtime::Function failedCallback = {});
    /// Does nothing for an app that has been credited, and so waits until the first list of those has arrived.
    static void grantAppInstall(const std::string& appId);

    /// The amount between the currency's prefix and suffix; as it is without a schema.
    static std::string formatCurrency(const std::string& currency, const std::string& amount);
};

} // namespace wrapper
