/*
 * Turns typed calls into named calls on the "sdk.vungle" extension. isAdAvailable takes no kind of
 * ad, so its one answer has to serve for displayAd and displayIncentivizedAd alike.
 */
#pragma once

#include "runtime/extensions/Sdk.h"

namespace wrapper {

class Vungle : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.vungle";

    static constexpr char AD_STARTED[] = "adStarted";
    static constexpr char AD_VIEWED[] = "adViewed";
    static constexpr char AD_FINISHED[] = "adFinished";

    Vungle() : Sdk(ID) {}

    bool isSupported() const { return call("isSupported").toFlag(); }
    // The list is wrapped in a Value so that it travels as one argument, not as one argument for
    // each id.
    void create(runtime::Value::List appIds) const { call("create", {runtime::Value(std::move(appIds))}); }
    void setIncentivizedBackButtonEnabled(bool enabled) const { call("setIncentivizedBackButtonEnabled", {enabled}); }
    bool isAdAvailable() const { return call("isAdAvailable").toFlag(); }
    void displayAd() const { call("displayAd"); }
    void displayIncentivizedAd(std::string_view userName, bool closeButton) const {
        call("displayIncentivizedAd", {userName, closeButton});
    }
};

} // namespace wrapper
