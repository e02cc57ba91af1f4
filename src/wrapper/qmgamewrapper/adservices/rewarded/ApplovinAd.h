#pragma once

#include "wrapper/qmgamewrapper/adservices/AdNetworkBase.h"
#include "wrapper/qmgamewrapper/adservices/rewarded/sdk/AppLovin.h"

namespace wrapper {

/// Serves interstitials too. It preloads a rewarded video at the start, and the next only after an accepted reward.
class ApplovinAd : public AdNetworkBase {
public:
    ApplovinAd();

    void showAd(const std::string& location) override;
    bool isRewardedVideoAvailable(const VideoOffer& offer) override;
    void showRewardedVideo() override;

private:
    void onAdLoad(const runtime::Value& load);
    void onLoadFailed(int errorCode);
    void onReward(const runtime::Value& reward);

    AppLovin sdk_;
    bool rewardVideoAvailable_ = false;
    /// From an interstitial request until a failed load, of whatever type, has asked for its backup.
    bool adRequested_ = false;
};

} // namespace wrapper
