/*
 * Fits the AdColony SDK to the common ad network interface, for rewarded videos from one zone.
 */
#pragma once

#include "wrapper/qmgamewrapper/adservices/AdNetworkBase.h"
#include "wrapper/qmgamewrapper/adservices/rewarded/sdk/AdColony.h"

namespace wrapper {

class AdColonyAd : public AdNetworkBase {
public:
    AdColonyAd();

    bool isRewardedVideoAvailable(const VideoOffer& offer) override;
    void showRewardedVideo() override;

private:
    // Static, as it needs only the status.
    static void onStatus(const runtime::StatusEvent& status);

    AdColony sdk_;
    runtime::Value zoneId_;
};

} // namespace wrapper
