/*
 * Turns typed calls into named calls on the AdMob SDK and holds the names of the events that come
 * back.
 */
#pragma once

#include "runtime/extensions/Sdk.h"

namespace wrapper {

/// Also the source of the system's advertising id, which other networks need.
class AdMob : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.adMob";

    static constexpr char FAILED_TO_RECEIVE_AD[] = "failedToReceiveAd";
    static constexpr char RECEIVED_AD[] = "receivedAd";
    static constexpr char SCREEN_PRESENTED[] = "screenPresented";
    static constexpr char SCREEN_DISMISSED[] = "screenDismissed";
    static constexpr char LEFT_APPLICATION[] = "leftApplication";
    static constexpr char ADVERTISING_ID[] = "advertisingId";

    // Gives callers that need just the advertising id the same instance as everyone else who asks
    // here.
    static AdMob& service() { return runtime::single<AdMob>(); }

    AdMob() : Sdk(ID) {}

    bool isSupported() const { return call("isSupported").toFlag(); }
    void init(std::string_view unitId) const { call("init", {unitId}); }
    // Whether the ad is shown on arrival is settled with the load request, since this class has no
    // separate call to show it.
    void loadInterstitial(std::string_view unitId, bool showOnArrival) const {
        call("loadInterstitial", {unitId, showOnArrival});
    }
    /// Answered by ADVERTISING_ID.
    void requestAdvertisingId() const { call("requestAdvertisingId"); }
};

} // namespace wrapper
