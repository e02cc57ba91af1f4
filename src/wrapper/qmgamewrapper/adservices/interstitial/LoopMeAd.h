#pragma once

#include "wrapper/qmgamewrapper/adservices/AdNetworkBase.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/sdk/LoopMe.h"

namespace wrapper {

/// Preloads once. It goes by AppNext's network name, which is how the server's weights reach it.
class LoopMeAd : public AdNetworkBase {
public:
    LoopMeAd();

    void showAd(const std::string& location) override;

private:
    LoopMe sdk_;
};

} // namespace wrapper
