/*
 * Shows Heyzap interstitials and asks for a backup when one fails or the SDK is absent.
 */
#include "wrapper/qmgamewrapper/adservices/interstitial/HeyzapAd.h"

#include "wrapper/qmgamewrapper/settings/ALSettings.h"

namespace wrapper {

HeyzapAd::HeyzapAd() : AdNetworkBase("heyzap", Serves::Interstitials) {
    sdk_.start(ALSettings::getSetting("zap").value_or(""));
    showBackupAdOn(sdk_, Heyzap::FAILED);
    // A failed fetch is only logged; FAILED alone leads to a backup.
    logEvents(sdk_, "Heyzap: ", {Heyzap::FETCH_FAILED});
    registerWithManagers();
}

void HeyzapAd::showAd(const std::string& location) {
    sdk_.showInterstitial();
    AdNetworkBase::showAd(location);
    showBackupAdIfAbsent(sdk_);
}

} // namespace wrapper
