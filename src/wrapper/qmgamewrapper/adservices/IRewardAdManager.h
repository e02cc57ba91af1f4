#pragma once

#include "runtime/core/values/Function.h"

#include <optional>
#include <string>

namespace wrapper {

class AdNetworkBase;

/// Rewarded videos. The outcome of a request reaches the game as a container message.
class IRewardAdManager {
public:
    /// Names one of the ad connector's filters.
    using FilterName = std::optional<std::string>;

    virtual ~IRewardAdManager() = default;

    /// Also chooses the network for the next request, and sets the texts of the reward screens.
    virtual bool isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                          const std::string& bonusOffer, const std::string& bonusConfirmation) = 0;
    virtual bool isRewardedVideoAvailableFiltered(const std::string& videoType, const FilterName& filterName) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void requestRewardedVideo() = 0;
    virtual void requestRewardedVideoFiltered(const std::string& videoType, const FilterName& filterName) = 0;
    /// The game's own opt-in screen. It is called with the video's type and title, and answers through customOptIn().
    /// It goes with the game that supplied it.
    virtual void supplyRewardUI(runtime::Function showFunction) = 0;
    virtual void listenForCurrencyEvent(runtime::Function currencyFunction) = 0;
    virtual void customOptIn(bool optIn) = 0;
    virtual void customOptInFiltered(bool optIn, const FilterName& filterName) = 0;
    /// The adapter must outlive the manager's use of it.
    virtual void includeAdProvider(AdNetworkBase& adapter) = 0;
    virtual void videoSuccess() = 0;
    virtual void videoFail() = 0;
    virtual void showCurrencyOffer() = 0;
};

} // namespace wrapper
