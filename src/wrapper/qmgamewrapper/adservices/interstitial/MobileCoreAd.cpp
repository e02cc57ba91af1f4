/*
 * Shows the MobileCore offer wall as an interstitial, and a sticker between games. One listener
 * logs each status and picks out the failure that needs a backup.
 */
#include "wrapper/qmgamewrapper/adservices/interstitial/MobileCoreAd.h"

#include "runtime/system/Descriptor.h"
#include "wrapper/qmgamewrapper/adservices/AdServices.h"

namespace wrapper {

using namespace runtime;

MobileCoreAd::MobileCoreAd() : AdNetworkBase("mobilecore", Serves::Interstitials) {
    sdk_.init(buildSetting("mobileCoreDeveloperHash"), "debug", "all");
    listeners_ += sdk_.onAnyStatus([](const StatusEvent& status) {
        ads::log("MobileCore: " + status.toString());
        // The error is recognised by the status's level, not its code.
        if (status.level == MobileCore::OFFER_WALL_SHOW_ERROR)
            showBackupAd();
    });
    registerWithManagers();
}

void MobileCoreAd::showAd(const std::string& location) {
    AdNetworkBase::showAd(location);
    sdk_.showOfferWall();
    showBackupAdIfAbsent(sdk_);
}

void MobileCoreAd::receiveGameState(const std::string& gameState) {
    // The sticker appears at "game_end", and whichever other state comes next hides it.
    if (gameState == "game_end")
        sdk_.showSticker();
    else if (sdk_.isStickerShowing())
        sdk_.hideSticker();
}

} // namespace wrapper
