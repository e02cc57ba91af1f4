/*
 * Starts the AppNext SDK with the "apn" setting, or an empty id without one, and shows its popup
 * for each request.
 */
#include "wrapper/qmgamewrapper/adservices/interstitial/AppNextAd.h"

#include "wrapper/qmgamewrapper/settings/ALSettings.h"

namespace wrapper {

AppNextAd::AppNextAd() : AdNetworkBase("appnext", Serves::Interstitials) {
    sdk_.init(ALSettings::getSetting("apn").value_or(""));
    sdk_.setEmailOffer(false);
    registerWithManagers();
}

void AppNextAd::showAd(const std::string& location) {
    AdNetworkBase::showAd(location);
    sdk_.showPopup();
}

} // namespace wrapper
