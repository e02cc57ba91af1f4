#pragma once

#include "runtime/core/events/Event.h"

#include <string>
#include <utility>

namespace wrapper {

/// A status of the ad connector, with its code as the type. A granted reward comes before the dismissal of its ad.
class MirrimEvent : public runtime::Event {
public:
    using Type = runtime::EventType<MirrimEvent>;

    static constexpr Type MIRRIM_INTERSTITIAL_ADS_AVAILABLE{"onInterstitialAdsAvailable"};
    static constexpr Type MIRRIM_INTERSTITIAL_AD_DISMISSED{"onInterstitialAdDismissed"};
    static constexpr Type MIRRIM_INTERSTITIAL_AD_FAILED{"onInterstitialAdFailed"};

    static constexpr Type MIRRIM_SUCCESS_REWARDED_AD_READY{"onSuccessRewardedAdReady"};
    static constexpr Type MIRRIM_SUCCESS_REWARDED_AD_UNAVAILABLE{"onSuccessRewardedAdUnavailable"};
    static constexpr Type MIRRIM_SUCCESS_REWARDED_AD_DISMISSED{"onSuccessRewardedAdDismissed"};
    static constexpr Type MIRRIM_SUCCESS_REWARDED_AD_FAILED{"onSuccessRewardedAdFailed"};
    static constexpr Type MIRRIM_SUCCESS_REWARD_GRANTED{"onSuccessRewardGranted"};

    static constexpr Type MIRRIM_HELPER_REWARDED_AD_READY{"onHelperRewardedAdReady"};
    static constexpr Type MIRRIM_HELPER_REWARDED_AD_UNAVAILABLE{"onHelperRewardedAdUnavailable"};
    static constexpr Type MIRRIM_HELPER_REWARDED_AD_DISMISSED{"onHelperRewardedAdDismissed"};
    static constexpr Type MIRRIM_HELPER_REWARDED_AD_FAILED{"onHelperRewardedAdFailed"};
    static constexpr Type MIRRIM_HELPER_REWARD_GRANTED{"onHelperRewardGranted"};

    static constexpr Type MIRRIM_NEUTRAL_REWARDED_AD_READY{"onNeutralRewardedAdReady"};
    static constexpr Type MIRRIM_NEUTRAL_REWARDED_AD_UNAVAILABLE{"onNeutralRewardedAdUnavailable"};
    static constexpr Type MIRRIM_NEUTRAL_REWARDED_AD_DISMISSED{"onNeutralRewardedAdDismissed"};
    static constexpr Type MIRRIM_NEUTRAL_REWARDED_AD_FAILED{"onNeutralRewardedAdFailed"};
    static constexpr Type MIRRIM_NEUTRAL_REWARD_GRANTED{"onNeutralRewardGranted"};

    static constexpr Type MIRRIM_VIRTUAL_CURRENCY_GRANTED{"onVirtualCurrencyGranted"};
    static constexpr Type MIRRIM_SHOWMOREGAMES_DISMISSED{"onShowMoreGamesDismissed"};

    MirrimEvent(std::string_view type, std::string param) : Event(type), param(std::move(param)) {}

    /// The filter's name when a neutral ad is ready or unavailable; the amount when currency is granted.
    std::string param;
};

} // namespace wrapper
