/*
 * Requests an AdMob interstitial for each showAd() and sends both kinds of failure, the SDK's
 * event and an absent SDK, through onFailed(). That tracks the failure and asks for a backup.
 */
#include "wrapper/qmgamewrapper/adservices/interstitial/AdMobAd.h"

#include "wrapper/qmgamewrapper/adservices/AdServices.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/sdk/AdMob.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

namespace wrapper {

using namespace runtime;

AdMobAd::AdMobAd()
    : AdNetworkBase("admob", Serves::Interstitials), unitId_(ALSettings::getSetting("adm").value_or("")) {
    const AdMob& sdk = AdMob::service();
    if (sdk.isSupported())
        sdk.init(unitId_);
    else
        ads::log("admob is not supported.");
    // The event's level carries the reason, which ends up in a tracking name.
    listeners_ += sdk.on(AdMob::FAILED_TO_RECEIVE_AD, [this](const StatusEvent& event) { onFailed(event.level); });
    logEvents(sdk, "AdMob: ",
              {AdMob::RECEIVED_AD, AdMob::SCREEN_PRESENTED, AdMob::SCREEN_DISMISSED, AdMob::LEFT_APPLICATION});
    registerWithManagers();
}

void AdMobAd::showAd(const std::string& /*location*/) {
    const AdMob& sdk = AdMob::service();
    sdk.loadInterstitial(unitId_, true);
    if (!sdk.present())
        onFailed("unsupported");
}

void AdMobAd::onFailed(const std::string& reason) {
    ads::track(eventName("adFailed"));
    // Tracked twice, once as a total and once by reason: an absent SDK gives "adFailed-admob" and
    // "adFailed-admob-unsupported".
    ads::track(eventName("adFailed") + "-" + reason);
    showBackupAd();
}

} // namespace wrapper
