/*
 * Shows Fuse ads in two steps: showAd() asks whether an ad is available, and onAvailability()
 * shows it or gives up the request. Before the session has started, requests go straight to a
 * backup.
 */
#include "wrapper/qmgamewrapper/adservices/interstitial/FuseBoxAd.h"

#include "wrapper/qmgamewrapper/adservices/AdServices.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

#include <utility>

namespace wrapper {

using namespace runtime;

FuseBoxAd::FuseBoxAd() : AdNetworkBase("fusebox", Serves::Interstitials) {
    sdk_.startSession(ALSettings::getSetting("fus").value_or(""));
    listeners_ += sdk_.on(Fuse::SESSION_STARTED, [this](const StatusEvent&) { isReady_ = true; });
    listeners_ += sdk_.on(Fuse::AD_NOT_AVAILABLE, [this](const StatusEvent&) { backUpRequest(); });
    logEvents(sdk_, "Fusebox: ",
              {Fuse::CONFIGURATION_RECEIVED, Fuse::INTERSTITIAL_CLOSED, Fuse::AD_AVAILABILITY_ERROR, Fuse::AD_AVAILABLE,
               Fuse::LOG});
    registerWithManagers();
}

void FuseBoxAd::showAd(const std::string& /*location*/) {
    if (!isReady_) {
        ads::log("Fusebox, hasn't been initialized yet. Showing backup ad.");
        showBackupAd();
        return;
    }
    // Set before the check, so that a negative answer finds a request to back up.
    adRequested_ = true;
    ads::log("Fuse, showAd(), checking if one is available.");
    sdk_.checkAdAvailable([this](const Arguments& answer) { onAvailability(answer[0].toFlag(), answer[1].toInt()); });
}

void FuseBoxAd::onAvailability(bool available, int error) {
    // An error code other than 0 counts as no ad, even if the answer says that one is available.
    if (!available || error != 0) {
        ads::log("Fusebox is not available. Error:" + std::to_string(error));
        backUpRequest();
        return;
    }
    AdNetworkBase::showAd("fuseCallBack");
    sdk_.showAd([] { ads::log("Fusebox completed."); });
}

void FuseBoxAd::backUpRequest() {
    // Reading the flag also clears it: of two reports for one request, the first asks for a backup
    // and the second is only logged.
    if (std::exchange(adRequested_, false))
        showBackupAd();
    else
        ads::log("Fusebox, An ad was not requested so we don't to a backup");
}

} // namespace wrapper
