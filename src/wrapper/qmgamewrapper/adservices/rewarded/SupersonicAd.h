#pragma once

#include "wrapper/qmgamewrapper/adservices/AdNetworkBase.h"
#include "wrapper/qmgamewrapper/adservices/rewarded/NetworkUserId.h"
#include "wrapper/qmgamewrapper/adservices/rewarded/sdk/Supersonic.h"

namespace wrapper {

/// Registers once the user id is known. Only the SDK's events change its readiness; a show does not.
class SupersonicAd : public AdNetworkBase {
public:
    SupersonicAd();

    bool isRewardedVideoAvailable(const VideoOffer& /*offer*/) override { return rewardReady_; }
    void showRewardedVideo() override;

private:
    void initialize(const std::string& userId);
    void onOfferCount(double count);
    void onInitFail(const std::string& message);
    void onAdCredited(const std::string& message);
    void onAdClosed();

    Supersonic sdk_;
    runtime::Value applicationKey_;
    bool rewardReady_ = false;
    /// From a credited reward until the close that follows it.
    bool bCompleted_ = false;
    NetworkUserId userId_;
};

} // namespace wrapper
