#pragma once

#include "runtime/core/Handle.h"
#include "wrapper/qmgamewrapper/adservices/IRewardAdManager.h"

#include <array>
#include <memory>

namespace runtime {
class EventDispatcher;
}

namespace wrapper {

class InterstitialAdManagerMirrim;
class Mirrim;
class MirrimEvent;

/// Hands rewarded videos to the ad connector, whose success, helper and neutral ads serve the three video types. It
/// has no networks and no screens.
class RewardAdManagerMirrim : public IRewardAdManager {
public:
    static constexpr char REWARD_VIDEO_ACHIEVEMENT[] = "achievement";
    static constexpr char REWARD_VIDEO_HELP[] = "help";
    static constexpr char REWARD_VIDEO_STANDARD[] = "standard";

    /// Sets the connector up from setting "kvr". `interstitials` is given its events, and must last as long as they
    /// come.
    explicit RewardAdManagerMirrim(InterstitialAdManagerMirrim& interstitials);

    bool isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                  const std::string& bonusOffer, const std::string& bonusConfirmation) override;
    bool isRewardedVideoAvailableFiltered(const std::string& videoType, const FilterName& filterName) override;
    void pause() override {}
    void resume() override {}
    void requestRewardedVideo() override;
    void requestRewardedVideoFiltered(const std::string& videoType, const FilterName& filterName) override;
    void supplyRewardUI(runtime::Function showFunction) override { customUIFunction_ = std::move(showFunction); }
    void listenForCurrencyEvent(runtime::Function currencyFunction) override {
        currencyFunction_ = std::move(currencyFunction);
    }
    void customOptIn(bool optIn) override;
    void customOptInFiltered(bool optIn, const FilterName& filterName) override;
    void includeAdProvider(AdNetworkBase& /*adapter*/) override {}
    void videoSuccess() override {}
    void videoFail() override {}
    void showCurrencyOffer() override;

    /// The connector may show overlays of its own on any screen.
    void reportGameState(const std::string& state);
    void registerForNotifications();

private:
    struct AdKind;
    static const std::array<AdKind, 3> KINDS;

    void setUpConnector() const;
    void listenTo(const AdKind& kind);
    void onReadiness(const AdKind& kind, const MirrimEvent& event, bool ready);
    void onCurrencyGranted(const std::string& amount) const;

    /// Null for a video type that no kind serves.
    const AdKind* currentKind() const;
    bool& readyFlag(const AdKind& kind, const FilterName& filter);
    bool isReady(const FilterName& filter);
    /// Shows an ad of the current type, or has the game ask the player first.
    void request(const FilterName& filter, const FilterName& guiFilter);
    void show(const FilterName& filter);
    /// A neutral ad without a filter is one of the first slot.
    FilterName withDefault(const FilterName& filter) const;
    void trackAnswer(const std::string& step, const std::string& suffix = {}) const;

    Mirrim& connector_;
    bool readyReward_ = false;
    bool readyHelp_ = false;
    /// Neutral ads have two slots: the filter "firstNeutral", and any other.
    bool readyStandard_ = false;
    bool readyStandard2_ = false;

    runtime::Function customUIFunction_;
    runtime::Function currencyFunction_;
    std::string currentVideoType_;
    std::string currentVideoTitle_;
    /// The network of the latest request's ad, for tracking.
    std::string currentProvider_;
    /// Since the latest request.
    bool rewardGranted_ = false;

    std::shared_ptr<runtime::EventDispatcher> events_;
    runtime::HandleSet listeners_;
};

} // namespace wrapper
