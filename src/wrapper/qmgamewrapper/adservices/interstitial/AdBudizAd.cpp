/*
 * Shows AdBuddiz interstitials and asks for a backup when the SDK reports a failure or is absent.
 * The publisher key is "air." followed by the application id.
 */
#include "wrapper/qmgamewrapper/adservices/interstitial/AdBudizAd.h"

#include "wrapper/qmgamewrapper/settings/ALSettings.h"

namespace wrapper {

AdBudizAd::AdBudizAd() : AdNetworkBase("adbudiz", Serves::Interstitials) {
    showBackupAdOn(sdk_, AdBuddiz::FAILED_TO_SHOW_AD);
    sdk_.cacheAds();
    sdk_.setPublisherKey("air." + ALSettings::applicationId());
    registerWithManagers();
}

void AdBudizAd::showAd(const std::string& location) {
    AdNetworkBase::showAd(location);
    sdk_.showAd();
    showBackupAdIfAbsent(sdk_);
}

} // namespace wrapper
