/*
 * Passes interstitial requests to the shared Mirrim connector, without regard to location or
 * force, and turns the outcomes passed back to it into commands for the game.
 */
#include "wrapper/qmgamewrapper/adservices/managers/InterstitialAdManagerMirrim.h"

#include "wrapper/natives/mirrim/Mirrim.h"
#include "wrapper/qmgamewrapper/adservices/AdServices.h"
#include "wrapper/qmgamewrapper/hosting/ContainerProtocol.h"

namespace wrapper {

InterstitialAdManagerMirrim::InterstitialAdManagerMirrim() : connector_(Mirrim::getInstance()) {
    ads::log("InterstitialAdManagerMirrim:: constructor");
}

// Nothing is returned or remembered here; the result comes later through one of the two callbacks
// below.
void InterstitialAdManagerMirrim::showAd(const std::string& /*location*/, bool /*force*/) {
    ads::log("InterstitialAdManagerMirrim:: showAd");
    connector_.showInterstitialAd();
}

void InterstitialAdManagerMirrim::onInterstitialAdDismissed() {
    ads::log("InterstitialAdManagerMirrim:: onInterstitialAdDismissed");
    ads::notifyGame(ContainerProtocol::CMD_INTERSTITIAL_DISMISSED);
}

// Tells the game and tries nothing else, as this manager has no backups.
void InterstitialAdManagerMirrim::onInterstitialAdFailed() {
    ads::log("InterstitialAdManagerMirrim:: onInterstitialAdFailed");
    ads::notifyGame(ContainerProtocol::CMD_INTERSTITIAL_FAILED);
}

} // namespace wrapper
