/*
 * Adapts the AdBuddiz SDK, which each adapter owns, to the interstitial interface of the ad
 * managers.
 */
#pragma once

#include "wrapper/qmgamewrapper/adservices/AdNetworkBase.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/sdk/AdBuddiz.h"

namespace wrapper {

class AdBudizAd : public AdNetworkBase {
public:
    AdBudizAd();

    void showAd(const std::string& location) override;

private:
    AdBuddiz sdk_;
};

} // namespace wrapper
