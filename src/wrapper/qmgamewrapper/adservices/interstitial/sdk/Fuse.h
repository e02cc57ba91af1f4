/*
 * Wraps the Fuse SDK: a session is started with the game key, and availability checks and shows
 * report back through functions that the caller supplies.
 */
#pragma once

#include "runtime/core/values/Function.h"
#include "runtime/extensions/Sdk.h"

namespace wrapper {

class Fuse : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.fuse";

    static constexpr char SESSION_STARTED[] = "sessionStarted";
    static constexpr char AD_NOT_AVAILABLE[] = "adNotAvailable";
    static constexpr char AD_AVAILABLE[] = "adAvailable";
    static constexpr char AD_AVAILABILITY_ERROR[] = "adAvailabilityError";
    static constexpr char CONFIGURATION_RECEIVED[] = "configurationReceived";
    static constexpr char INTERSTITIAL_CLOSED[] = "interstitialClosed";
    static constexpr char LOG[] = "log";

    Fuse() : Sdk(ID) {}

    void startSession(std::string_view gameKey) const { call("startSession", {gameKey}); }
    /// `onAnswer` is given a flag and an error code, which is 0 for none.
    void checkAdAvailable(runtime::Function onAnswer) const { call("checkAdAvailable", {std::move(onAnswer)}); }
    // The function is taken by value and moved into the argument list, so the caller's own copy is
    // not touched.
    void showAd(runtime::Function onComplete) const { call("showAd", {std::move(onComplete)}); }
};

} // namespace wrapper
