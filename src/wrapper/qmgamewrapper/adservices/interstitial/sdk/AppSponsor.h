/*
 * Drives an AppSponsor interstitial through named calls on the SDK: create it for a zone, load it,
 * ask whether it is ready, present it.
 */
#pragma once

#include "runtime/extensions/Sdk.h"

namespace wrapper {

class AppSponsor : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.appSponsor";

    static constexpr char CACHED[] = "cached";
    static constexpr char WILL_APPEAR[] = "willAppear";
    static constexpr char WILL_DISAPPEAR[] = "willDisappear";
    static constexpr char LOAD_FAILED[] = "loadFailed";
    static constexpr char REWARD_END[] = "rewardEnd";

    AppSponsor() : Sdk(ID) {}

    // The zone is given here alone; load, isReady and presentAd carry no id.
    void createInterstitial(std::string_view zoneId) const { call("createInterstitial", {zoneId}); }
    void load() const { call("load"); }
    bool isReady() const { return call("isReady").toFlag(); }
    void presentAd() const { call("presentAd"); }
};

} // namespace wrapper
