#pragma once

#include "wrapper/qmgamewrapper/adservices/IRewardAdManager.h"
#include "wrapper/qmgamewrapper/adservices/managers/RewardScreens.h"

#include <vector>

namespace wrapper {

/// Takes a rewarded video from the game's question, which chooses the first network in the order that has one, through
/// the opt-in and the video to its outcome. Filters and currency are the ad connector's, and do nothing here.
class RewardAdManager : public IRewardAdManager {
public:
    /// Starts to load the movies, and asks the game-data server for the order, once.
    RewardAdManager();

    bool isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                  const std::string& bonusOffer, const std::string& bonusConfirmation) override;
    bool isRewardedVideoAvailableFiltered(const std::string&, const FilterName&) override { return false; }
    void pause() override;
    void resume() override;
    void requestRewardedVideo() override;
    void requestRewardedVideoFiltered(const std::string&, const FilterName&) override {}
    /// While the game has a screen of its own, none of the movies shows.
    void supplyRewardUI(runtime::Function showFunction) override;
    void listenForCurrencyEvent(runtime::Function) override {}
    void customOptIn(bool optIn) override;
    void customOptInFiltered(bool, const FilterName&) override {}
    void includeAdProvider(AdNetworkBase& adapter) override;
    void videoSuccess() override;
    void videoFail() override;
    void showCurrencyOffer() override {}

private:
    void requestOrder();
    void parseOrder(const std::string& text);
    void updateTexts();
    AdNetworkBase* getRewardedVideoProvider() const;

    void userOptIn();
    void userCancel();
    void startVideo();
    void finishVideo(std::string_view message, RewardScreens::Outcome outcome);
    /// Tracks the step under the chosen network's name, and again with the video's type.
    void trackStep(const std::string& step) const;

    std::vector<AdNetworkBase*> adProviders_;
    std::vector<std::string> rewardedAdPriorityList_;
    /// From the latest question until its video starts.
    AdNetworkBase* rewardedVideoProvider_ = nullptr;
    VideoOffer offer_{"", "initial", "initial", "initial"};
    runtime::Function showOptInFunction_;
    RewardScreens screens_;
    runtime::Handle orderRequest_;
};

} // namespace wrapper
