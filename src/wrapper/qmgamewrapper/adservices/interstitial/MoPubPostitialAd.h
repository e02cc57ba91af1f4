#pragma once

#include "wrapper/qmgamewrapper/adservices/interstitial/sdk/Postitial.h"

namespace wrapper {

/// No adapter: once started, the postitial SDK shows its ads by itself.
class MoPubPostitialAd {
public:
    MoPubPostitialAd() { sdk_.getController(); }

private:
    Postitial sdk_;
};

} // namespace wrapper
