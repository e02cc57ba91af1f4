/*
 * Gives the ad network adapters their shared parts: registration with the managers, requests for a
 * backup, reports of rewarded outcomes and event logging. Listeners made here are kept in
 * listeners_, so they last as long as the adapter.
 */
#include "wrapper/qmgamewrapper/adservices/AdNetworkBase.h"

#include "runtime/extensions/Sdk.h"
#include "wrapper/qmgamewrapper/adservices/AdServices.h"
#include "wrapper/qmgamewrapper/adservices/IInterstitialAdManager.h"
#include "wrapper/qmgamewrapper/adservices/IRewardAdManager.h"

namespace wrapper {

using namespace runtime;

AdNetworkBase::AdNetworkBase(std::string name, Serves serves)
    : networkName(std::move(name)), supportsRewardedVideo(serves != Serves::Interstitials), serves_(serves) {
    ads::log("Created Ad Provider:" + networkName);
}

void AdNetworkBase::showAd(const std::string& location) {
    ads::log("Showing ad in location:" + location + " using provider:" + networkName);
}

// Called by the adapter's own constructor once its SDK is set up. Serves::Both registers with the
// two managers, the other values with one.
void AdNetworkBase::registerWithManagers() {
    // Looked up first: nothing may fail the construction once one manager knows the adapter.
    IRewardAdManager* const rewards = supportsRewardedVideo ? &ads::rewardManager() : nullptr;
    if (serves_ != Serves::RewardedVideos)
        ads::interstitialManager().includeAdProvider(*this);
    if (rewards)
        rewards->includeAdProvider(*this);
}

void AdNetworkBase::showBackupAd() {
    ads::interstitialManager().showBackupAd();
}

void AdNetworkBase::showBackupAdOn(const Sdk& sdk, std::string_view failureCode) {
    listeners_ += sdk.on(failureCode, [](const StatusEvent&) { showBackupAd(); });
}

// Called after the SDK's show call, so that a request still ends in a backup where no event can
// come.
void AdNetworkBase::showBackupAdIfAbsent(const Sdk& sdk) {
    if (!sdk.present())
        showBackupAd();
}

void AdNetworkBase::reportOutcome(bool rewarded) {
    if (rewarded)
        ads::rewardManager().videoSuccess();
    else
        ads::rewardManager().videoFail();
}

// For "adFailed" and the network "admob" this gives "adFailed-admob".
std::string AdNetworkBase::eventName(std::string_view word) const {
    return std::string(word) + "-" + networkName;
}

void AdNetworkBase::logEvents(const Sdk& sdk, const std::string& prefix,
                              std::initializer_list<std::string_view> codes) {
    // Each listener copies the prefix, because it runs long after the caller's string may be gone.
    for (const std::string_view code : codes)
        listeners_ += sdk.on(code, [prefix](const StatusEvent& event) { ads::log(prefix + event.toString()); });
}

} // namespace wrapper
