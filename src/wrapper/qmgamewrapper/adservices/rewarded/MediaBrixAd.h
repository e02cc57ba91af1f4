#pragma once

#include "runtime/core/time/Timer.h"
#include "wrapper/qmgamewrapper/adservices/AdNetworkBase.h"
#include "wrapper/qmgamewrapper/adservices/rewarded/sdk/MediaBrix.h"

#include <optional>

namespace wrapper {

/// The one network that shows its own opt-in and reward screens, so its outcomes go straight to the game. It has a
/// rewards zone for achievement videos and a rescue zone for help videos.
class MediaBrixAd : public AdNetworkBase {
public:
    /// Throws an Error without the SDK.
    MediaBrixAd();

    /// Reads the settings and starts the SDK.
    void init();

    bool includesRewardUI() const override { return true; }
    /// Also picks the zone for the next show, and takes the texts over for the next load of the rewards zone.
    bool isRewardedVideoAvailable(const VideoOffer& offer) override;
    void showRewardedVideo() override;

    /// Fills the load options of both zones from the texts.
    void setVars();
    void loadRewards() { load(rewards_); }
    void showRewards() { show(rewards_); }
    void loadViews() { load(rescue_); }
    void showViews() { show(rescue_); }

    /// The odds, to one, that a question is refused because of earlier declines. No decline raises it at present.
    int skipCount = 0;

private:
    struct ZoneNames;
    struct Zone {
        const ZoneNames& names;
        bool ready = false;
        /// The SDK has confirmed the reward of the ad that is showing.
        bool rewarded = false;
        runtime::Value::Map options;
    };

    static const ZoneNames REWARDS;
    static const ZoneNames RESCUE;

    std::string readSettings();
    void listenToApp();
    void listenToSdk();
    /// Null unless the latest question's mode is "rewards" or "rescue".
    Zone* currentZone();
    bool skipsForDeclines() const;

    void load(const Zone& zone);
    void show(Zone& zone);
    void onStarted();
    void onAdReady(Zone& zone);
    void onAdUnavailable(const std::string& zoneName);
    void onAdClosed(Zone& zone);
    void onRetryTimer();
    void onPause();
    void onResume();

    MediaBrix sdk_;
    Zone rewards_{REWARDS};
    Zone rescue_{RESCUE};
    std::optional<std::string> achievementText_ = "Level Complete!";
    std::optional<std::string> rewardText_ = "Unlock Next Level For Free!";
    std::optional<std::string> rescueTitle_ = "Title";
    std::optional<std::string> rescueText_ = "Unlock to keep playing!";
    /// The zones that load at the start: "rewards", "rescue" or "both".
    std::optional<std::string> supportMode_ = "rewards";
    std::optional<std::string> currentMode_;
    /// Loads the rewards zone again; the rescue zone has no retry.
    runtime::Timer retryTimer_;
};

} // namespace wrapper
