#pragma once

#include "wrapper/qmgamewrapper/adservices/AdNetworkBase.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/sdk/MobileCore.h"

namespace wrapper {

/// Its interstitial is an offer wall. It also shows a sticker from the end of a game until the next state.
class MobileCoreAd : public AdNetworkBase {
public:
    MobileCoreAd();

    void showAd(const std::string& location) override;
    void receiveGameState(const std::string& gameState) override;

private:
    MobileCore sdk_;
};

} // namespace wrapper
