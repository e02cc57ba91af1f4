/*
 * Turns each currency call into a named call on the container's wrapper object through
 * QMGameAPI::callWrapper(), keeping no state here.
 */
#pragma once

#include "gamemodule/qmgameapi/QMGameAPI.h"

namespace gamemodule {

/// The container's virtual currency.
class CoinsAPI {
public:
    void init(const std::string& appId, int gameId) const { QMGameAPI::callWrapper("coinsInit", {appId, gameId}); }
    bool loggedIn() const { return QMGameAPI::callWrapper("coinsGetLoggedIn").toFlag(); }
    std::optional<std::string> username() const { return QMGameAPI::callWrapper("coinsGetUsername").toOptionalText(); }

    // Nothing is returned, and callWrapper() gives back an empty Value for an absent wrapper or a
    // failed call, so a caller learns the outcome only if the wrapper calls one of the two
    // functions.
    void grantCurrency(const std::string& currency, int amount, const std::string& reason, const std::string& trigger,
                       const runtime::Function& onSuccess = {}, const runtime::Function& onFailed = {}) const {
        QMGameAPI::callWrapper("coinsGrant", {currency, amount, reason, trigger, onSuccess, onFailed});
    }
    void spendCurrency(const std::string& currency, int amount, const std::string& reason, const std::string& trigger,
                       const runtime::Function& onSuccess = {}, const runtime::Function& onFailed = {}) const {
        QMGameAPI::callWrapper("coinsSpend", {currency, amount, reason, trigger, onSuccess, onFailed});
    }
};

} // namespace gamemodule
