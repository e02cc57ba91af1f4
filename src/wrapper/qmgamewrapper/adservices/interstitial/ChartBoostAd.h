/*
 * Adapts the Chartboost SDK, which each adapter owns, to the interstitial interface of the ad
 * managers.
 */
#pragma once

#include "wrapper/qmgamewrapper/adservices/AdNetworkBase.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/sdk/Chartboost.h"

namespace wrapper {

class ChartBoostAd : public AdNetworkBase {
public:
    ChartBoostAd();

    void showAd(const std::string& location) override;

private:
    Chartboost sdk_;
};

} // namespace wrapper
