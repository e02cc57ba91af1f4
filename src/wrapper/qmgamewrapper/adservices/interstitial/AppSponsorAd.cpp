/*
 * Loads an AppSponsor interstitial at construction and presents it on request if it is ready.
 * Otherwise the request goes to a backup.
 */
#include "wrapper/qmgamewrapper/adservices/interstitial/AppSponsorAd.h"

#include "wrapper/qmgamewrapper/adservices/AdServices.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

namespace wrapper {

AppSponsorAd::AppSponsorAd() : AdNetworkBase("appsponsor", Serves::Interstitials) {
    sdk_.createInterstitial(ALSettings::getSetting("aps").value_or(""));
    sdk_.load();
    // LOAD_FAILED is only logged: no request need be waiting then, and showAd() finds out through
    // isReady().
    logEvents(sdk_, "AppSponsor: ",
              {AppSponsor::CACHED, AppSponsor::WILL_APPEAR, AppSponsor::WILL_DISAPPEAR, AppSponsor::LOAD_FAILED,
               AppSponsor::REWARD_END});
    registerWithManagers();
}

void AppSponsorAd::showAd(const std::string& location) {
    if (!sdk_.isReady()) {
        ads::log("AppSponsor: Its not ready.  Showing a backup.");
        showBackupAd();
        return;
    }
    AdNetworkBase::showAd(location);
    sdk_.presentAd();
}

} // namespace wrapper
