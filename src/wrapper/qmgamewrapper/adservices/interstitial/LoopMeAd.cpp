/*
 * Loads a LoopMe interstitial at construction and shows it on request if it is ready, else asks
 * for a backup.
 */
#include "wrapper/qmgamewrapper/adservices/interstitial/LoopMeAd.h"

#include "wrapper/qmgamewrapper/adservices/AdServices.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

namespace wrapper {

// The name is also what the base logs, so this adapter's lines there read "appnext"; the "LoopMe -
// " prefix tells its events apart.
LoopMeAd::LoopMeAd() : AdNetworkBase("appnext", Serves::Interstitials) {
    sdk_.createInterstitial(ALSettings::getSetting("loo").value_or(""));
    sdk_.load();
    logEvents(sdk_, "LoopMe - ",
              {LoopMe::LOAD_SUCCESS, LoopMe::LOAD_FAIL, LoopMe::SHOWN, LoopMe::HIDDEN, LoopMe::LEFT_APPLICATION,
               LoopMe::CLICKED, LoopMe::EXIT_YES, LoopMe::EXIT_NO, LoopMe::EXPIRED});
    registerWithManagers();
}

void LoopMeAd::showAd(const std::string& location) {
    if (!sdk_.isReady()) {
        ads::log("LoopMe - ad is not ready.  Showing backup.");
        showBackupAd();
        return;
    }
    sdk_.show();
    AdNetworkBase::showAd(location);
}

} // namespace wrapper
