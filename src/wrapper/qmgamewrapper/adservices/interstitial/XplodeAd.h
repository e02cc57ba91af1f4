#pragma once

#include "wrapper/qmgamewrapper/adservices/AdNetworkBase.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/sdk/Xplode.h"

namespace wrapper {

/// Never asks for a backup.
class XplodeAd : public AdNetworkBase {
public:
    XplodeAd();

    void showAd(const std::string& location) override;

private:
    Xplode sdk_;
};

} // namespace wrapper
