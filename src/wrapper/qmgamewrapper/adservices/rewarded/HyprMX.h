#pragma once

#include "runtime/core/time/Timer.h"
#include "wrapper/natives/hyprmx/HyprMXExtension.h"
#include "wrapper/qmgamewrapper/adservices/AdNetworkBase.h"
#include "wrapper/qmgamewrapper/adservices/rewarded/NetworkUserId.h"

namespace wrapper {

/// Registers once the user id is known. It then polls for an offer: every ten minutes while there is one, every two
/// while there is none, and at once after each outcome.
class HyprMX : public AdNetworkBase {
public:
    HyprMX();

    bool isRewardedVideoAvailable(const VideoOffer& offer) override;
    void showRewardedVideo() override;
    void pause() override;
    void resume() override;

private:
    void initialize(const std::string& userId);
    void listenToExtension();
    void recheck();
    void onTimer();
    void onStatus(std::string_view word, bool ready);
    void onOfferCompleted();
    void onOfferFailed(const std::string& outcome);

    HyprMXExtension hyprmxExtension_;
    bool initialized_ = false;
    bool rewardReady_ = false;
    runtime::Timer retryTimer_;
    runtime::Timer longRetryTimer_;
    NetworkUserId userId_;
};

} // namespace wrapper
