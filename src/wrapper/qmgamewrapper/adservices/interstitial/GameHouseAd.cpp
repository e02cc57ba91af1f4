/*
 * Shows GameHouse interstitials and asks for a backup when the SDK says that it could not present
 * one.
 */
#include "wrapper/qmgamewrapper/adservices/interstitial/GameHouseAd.h"

#include "wrapper/qmgamewrapper/adservices/AdServices.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

namespace wrapper {

GameHouseAd::GameHouseAd() : AdNetworkBase("gamehouse", Serves::Interstitials) {
    // Returning before registerWithManagers() keeps an unsupported network unknown to the
    // interstitial manager, so it is never asked to show.
    if (!sdk_.isSupported())
        return;
    sdk_.create(ALSettings::getSetting("gho").value_or(""));
    logEvents(sdk_, "gamehouse onAdEvent:",
              {GameHouse::AD_RECEIVED, GameHouse::AD_FAILED, GameHouse::AD_OPENED, GameHouse::AD_CLOSED,
               GameHouse::LEFT_APPLICATION});
    sdk_.startRequestingInterstitials();
    registerWithManagers();
}

void GameHouseAd::showAd(const std::string& location) {
    AdNetworkBase::showAd(location);
    // The result is known at once, so the backup needs no failure listener; AD_FAILED is only
    // logged.
    if (sdk_.presentInterstitial("interstitial")) {
        ads::log("Ad displayed!");
        return;
    }
    ads::log("Ad failed for:" + networkName);
    showBackupAd();
}

} // namespace wrapper
