#pragma once

#include "wrapper/qmgamewrapper/adservices/AdNetworkBase.h"

namespace wrapper {

/// Loads an ad for each request, and has it shown on arrival.
class AdMobAd : public AdNetworkBase {
public:
    AdMobAd();

    void showAd(const std::string& location) override;

private:
    void onFailed(const std::string& reason);

    std::string unitId_;
};

} // namespace wrapper
