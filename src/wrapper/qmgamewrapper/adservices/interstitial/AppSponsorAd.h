#pragma once

#include "wrapper/qmgamewrapper/adservices/AdNetworkBase.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/sdk/AppSponsor.h"

namespace wrapper {

/// Preloads once; what follows a shown ad is the SDK's affair.
class AppSponsorAd : public AdNetworkBase {
public:
    AppSponsorAd();

    void showAd(const std::string& location) override;

private:
    AppSponsor sdk_;
};

} // namespace wrapper
