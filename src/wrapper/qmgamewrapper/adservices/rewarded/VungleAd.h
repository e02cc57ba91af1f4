#pragma once

#include "wrapper/qmgamewrapper/adservices/AdNetworkBase.h"
#include "wrapper/qmgamewrapper/adservices/rewarded/sdk/Vungle.h"

namespace wrapper {

/// Serves interstitials too, from the same videos.
class VungleAd : public AdNetworkBase {
public:
    VungleAd();

    void showAd(const std::string& location) override;
    bool isRewardedVideoAvailable(const VideoOffer& offer) override;
    void showRewardedVideo() override;

private:
    /// Both are in seconds.
    void onAdViewed(double watched, double length);

    Vungle sdk_;
    bool showingRewardedVideo_ = false;
};

} // namespace wrapper
