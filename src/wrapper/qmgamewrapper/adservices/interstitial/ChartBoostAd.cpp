/*
 * Shows Chartboost interstitials and asks for a backup on a failed load or an absent SDK.
 */
#include "wrapper/qmgamewrapper/adservices/interstitial/ChartBoostAd.h"

#include "wrapper/qmgamewrapper/settings/ALSettings.h"

namespace wrapper {

ChartBoostAd::ChartBoostAd() : AdNetworkBase("chartboost", Serves::Interstitials) {
    // The signature is passed on as an optional, while a missing app id becomes an empty string.
    sdk_.init(ALSettings::getSetting("cbi").value_or(""), ALSettings::getSetting("cbs"));
    logEvents(sdk_, "Chartboost: ", {Chartboost::INTERSTITIAL_SHOWN});
    showBackupAdOn(sdk_, Chartboost::INTERSTITIAL_FAILED_TO_LOAD);
    registerWithManagers();
}

void ChartBoostAd::showAd(const std::string& location) {
    AdNetworkBase::showAd(location);
    sdk_.showInterstitial();
    showBackupAdIfAbsent(sdk_);
}

} // namespace wrapper
