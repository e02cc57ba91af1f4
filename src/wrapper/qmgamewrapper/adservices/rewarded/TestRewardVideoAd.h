#pragma once

#include "wrapper/qmgamewrapper/adservices/AdNetworkBase.h"

namespace wrapper {

/// For test builds: always ready, and in place of a video it brings up the overlay whose buttons report the outcome.
class TestRewardVideoAd : public AdNetworkBase {
public:
    TestRewardVideoAd();

    bool isRewardedVideoAvailable(const VideoOffer& /*offer*/) override { return true; }
    void showRewardedVideo() override;
};

} // namespace wrapper
