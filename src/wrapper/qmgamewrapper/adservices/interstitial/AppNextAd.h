#pragma once

#include "wrapper/qmgamewrapper/adservices/AdNetworkBase.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/sdk/AppNext.h"

namespace wrapper {

/// Never asks for a backup.
class AppNextAd : public AdNetworkBase {
public:
    AppNextAd();

    void showAd(const std::string& location) override;

private:
    AppNext sdk_;
};

} // namespace wrapper
