/*
 * Adapts the Heyzap SDK, which each adapter owns, to the interstitial interface of the ad
 * managers.
 */
#pragma once

#include "wrapper/qmgamewrapper/adservices/AdNetworkBase.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/sdk/Heyzap.h"

namespace wrapper {

class HeyzapAd : public AdNetworkBase {
public:
    HeyzapAd();

    void showAd(const std::string& location) override;

private:
    Heyzap sdk_;
};

} // namespace wrapper
