/*
 * Forwards start-up and show requests to the Chartboost SDK as named calls.
 */
#pragma once

#include "runtime/extensions/Sdk.h"

namespace wrapper {

class Chartboost : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.chartboost";

    static constexpr char INTERSTITIAL_SHOWN[] = "interstitialShown";
    static constexpr char INTERSTITIAL_FAILED_TO_LOAD[] = "interstitialFailedToLoad";

    Chartboost() : Sdk(ID) {}

    // The signature stays a Value, so a setting can be handed on without first being turned into
    // text.
    void init(std::string_view appId, const runtime::Value& signature) const { call("init", {appId, signature}); }
    void showInterstitial() const { call("showInterstitial"); }
};

} // namespace wrapper
