#pragma once

#include "wrapper/qmgamewrapper/adservices/AdNetworkBase.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/sdk/GameHouse.h"

namespace wrapper {

/// Registers only where its SDK is supported.
class GameHouseAd : public AdNetworkBase {
public:
    GameHouseAd();

    void showAd(const std::string& location) override;

private:
    GameHouse sdk_;
};

} // namespace wrapper
