#pragma once

#include "wrapper/qmgamewrapper/adservices/AdNetworkBase.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/sdk/Fuse.h"

namespace wrapper {

class FuseBoxAd : public AdNetworkBase {
public:
    FuseBoxAd();

    void showAd(const std::string& location) override;

private:
    void onAvailability(bool available, int error);
    /// The SDK reports one missing ad both by its callback and by an event; only the first asks for a backup.
    void backUpRequest();

    Fuse sdk_;
    /// The session has started.
    bool isReady_ = false;
    bool adRequested_ = false;
};

} // namespace wrapper
