#pragma once

#include "wrapper/qmgamewrapper/adservices/AdNetworkBase.h"

namespace wrapper {

/// Never asks for a backup. Being made before the app controller, it takes every back key for its SDK.
class HualeAd : public AdNetworkBase {
public:
    HualeAd();

    void showAd(const std::string& location) override;
};

} // namespace wrapper
