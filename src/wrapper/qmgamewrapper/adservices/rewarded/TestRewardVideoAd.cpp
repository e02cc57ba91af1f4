/*
 * Registers itself on construction, and a show only asks the overlay manager for overlays at the
 * location "rewardedVideoTesting"; no outcome is reported from here.
 */
#include "wrapper/qmgamewrapper/adservices/rewarded/TestRewardVideoAd.h"

#include "wrapper/qmgamewrapper/adservices/AdServices.h"
#include "wrapper/qmgamewrapper/overlays/OverlayManager.h"

namespace wrapper {

TestRewardVideoAd::TestRewardVideoAd() : AdNetworkBase("testRewardVideoAd", Serves::RewardedVideos) {
    ads::log("Created Test Reward Video Ad");
    registerWithManagers();
}

void TestRewardVideoAd::showRewardedVideo() {
    OverlayManager::checkOverlaysWithGameLocation("rewardedVideoTesting");
}

} // namespace wrapper
