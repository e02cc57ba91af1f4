/*
 * Serves both interstitials and rewarded videos. A rewarded video is preloaded, marked available
 * by its load event, and used up when shown; an accepted reward starts the next preload. An
 * interstitial is loaded and shown in one call, and a failed load brings a backup ad. Load events
 * of both types come through onAdLoad().
 */
#include "wrapper/qmgamewrapper/adservices/rewarded/ApplovinAd.h"

#include "runtime/system/Descriptor.h"
#include "wrapper/qmgamewrapper/adservices/AdServices.h"

#include <utility>

namespace wrapper {

using namespace runtime;

namespace {

constexpr std::pair<std::string_view, const char*> REFUSALS[] = {
    {"QUOTA_EXCEEDED", "over quota"},
    {"REJECTED", "reward rejected by server"},
    {"DECLINED_TO_VIEW", "user declined"},
};

// A result from the table gives its wording, so "REJECTED" becomes "reward rejected by server".
// Any other is described by its error code.
std::string describeRefusal(const Value& reward) {
    for (const auto& [result, reason] : REFUSALS) {
        if (reward["result"].toText() == result)
            return reason;
    }
    return "with error:" + reward["errorCode"].toText();
}

} // namespace

ApplovinAd::ApplovinAd() : AdNetworkBase("applovin", Serves::Both) {
    ads::log("Creating Applovin Ad");
    sdk_.setSdkKey(buildSetting("appLovinSdkKey"));
    sdk_.setVerboseLogging(true);
    sdk_.initialize();
    ads::log("Applovin Preloading Reward Ad");
    sdk_.preload(AppLovin::TYPE_REWARDED_VIDEO);
    listeners_ += sdk_.on(AppLovin::AD_LOAD, [this](const StatusEvent& event) { onAdLoad(event.data); });
    listeners_ += sdk_.on(AppLovin::REWARD, [this](const StatusEvent& event) { onReward(event.data); });
    registerWithManagers();
}

void ApplovinAd::showAd(const std::string& location) {
    AdNetworkBase::showAd(location);
    // Set before the call, so that a failure reported during it still leads to the backup ad.
    adRequested_ = true;
    sdk_.loadAndShow(AppLovin::TYPE_INTERSTITIAL);
    // An absent SDK is treated as having no ad to give, which brings the backup ad.
    if (!sdk_.present())
        onLoadFailed(AppLovin::ERROR_NO_FILL);
}

void ApplovinAd::onAdLoad(const Value& load) {
    const std::string type = load["type"].toText();
    ads::log("AppLovin adLoadEvent with adType:" + type);
    if (!load["success"].toFlag()) {
        onLoadFailed(load["errorCode"].toInt());
        return;
    }
    // A loaded interstitial leaves the flag alone, since it says nothing about rewarded videos.
    if (type == AppLovin::TYPE_REWARDED_VIDEO)
        rewardVideoAvailable_ = true;
    ads::log("AppLovin was succesful");
}

void ApplovinAd::onLoadFailed(int errorCode) {
    if (errorCode == AppLovin::ERROR_NO_FILL)
        ads::log("AppLovin Ad Failed, no fill.");
    else
        ads::log("AppLovin Ad Failed, for someting else:" + std::to_string(errorCode));
    // Clearing the flag while reading it allows one backup ad at most for a request. A preload
    // that fails before any showAd() finds it false and shows none.
    if (std::exchange(adRequested_, false))
        showBackupAd();
}

bool ApplovinAd::isRewardedVideoAvailable(const VideoOffer& /*offer*/) {
    ads::track(eventName("isRewardVideoAvailable"));
    ads::log("AppLovin isRewardedVideoAvailable?  Returning:" + Value(rewardVideoAvailable_).toText());
    return rewardVideoAvailable_;
}

void ApplovinAd::showRewardedVideo() {
    // The preloaded video is spent, so questions get false until another has loaded.
    rewardVideoAvailable_ = false;
    sdk_.showPreloaded(AppLovin::TYPE_REWARDED_VIDEO);
    // Gives the request its outcome when there is no SDK to send a reward event.
    if (!sdk_.present())
        reportOutcome(false);
}

void ApplovinAd::onReward(const Value& reward) {
    // Any result but "ACCEPTED", even an unknown one, counts as a failure.
    if (reward["result"].toText() != "ACCEPTED") {
        ads::log("AppLovin Ad Failed, " + describeRefusal(reward));
        reportOutcome(false);
        return;
    }
    reportOutcome(true);
    sdk_.preload(AppLovin::TYPE_REWARDED_VIDEO);
}

} // namespace wrapper
