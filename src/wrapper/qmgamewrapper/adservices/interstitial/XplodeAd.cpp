/*
 * Starts the Xplode SDK with the handle and secret from the "xpl" settings and answers a show
 * request by presenting one fixed promotion, whatever the location.
 */
#include "wrapper/qmgamewrapper/adservices/interstitial/XplodeAd.h"

#include "wrapper/qmgamewrapper/adservices/AdServices.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

namespace wrapper {

using namespace runtime;

XplodeAd::XplodeAd() : AdNetworkBase("xplode", Serves::Interstitials) {
    const Value appHandle = ALSettings::getSubSetting("xpl", "appHandle");
    ads::log("Starting Xplode instance with appHandle:" + appHandle.toText());
    sdk_.initialize(appHandle, ALSettings::getSubSetting("xpl", "appSecret"),
                    [] { ads::log("Xplode is init complete."); });
    // Joins the managers without waiting for the init callback, which does nothing but log.
    registerWithManagers();
}

void XplodeAd::showAd(const std::string& /*location*/) {
    // The network knows the promotion by this spelling.
    sdk_.presentPromotion("intersitial");
}

} // namespace wrapper
