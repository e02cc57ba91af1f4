#pragma once

#include "wrapper/qmgamewrapper/adservices/IInterstitialAdManager.h"

namespace wrapper {

class Mirrim;

/// Hands every request to the ad connector. It has no gates, no networks and no backups.
class InterstitialAdManagerMirrim : public IInterstitialAdManager {
public:
    InterstitialAdManagerMirrim();

    void showAd(const std::string& location, bool force = false) override;
    void receiveGameState(const std::string& /*gameState*/) override {}
    void gameEnd() override {}
    void includeAdProvider(AdNetworkBase& /*adapter*/) override {}
    void showBackupAd() override {}

    // The connector has one listener, the rewarded manager, which passes these on.
    void onInterstitialAdsAvailable() {}
    void onInterstitialAdDismissed();
    void onInterstitialAdFailed();

private:
    Mirrim& connector_;
};

} // namespace wrapper
