#pragma once

#include "runtime/core/Handle.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace runtime {
class Sdk;
}

namespace wrapper {

/// What the game has said of the video that it wants.
struct VideoOffer {
    std::string videoType;
    std::string videoTitle;
    std::string bonusOffer;
    std::string bonusConfirmation;
};

/// The adapter of one ad network. The managers keep plain pointers to it, so registering is the last step of a
/// construction, and an adapter that has registered lives until the app ends.
class AdNetworkBase {
public:
    AdNetworkBase(const AdNetworkBase&) = delete;
    AdNetworkBase& operator=(const AdNetworkBase&) = delete;
    virtual ~AdNetworkBase() = default;

    /// The base only logs. An adapter that cannot show asks the interstitial manager for a backup.
    virtual void showAd(const std::string& location);
    virtual void showRewardedVideo() {}
    virtual bool isRewardedVideoAvailable(const VideoOffer& /*offer*/) { return false; }
    /// The network shows its own opt-in, and the adapter itself reports the outcome to the game.
    virtual bool includesRewardUI() const { return false; }
    virtual bool isSupportsMoreGames() const { return false; }
    virtual void showMoreGames() {}
    virtual void receiveGameState(const std::string& /*gameState*/) {}
    virtual void pause() {}
    virtual void resume() {}

    /// How the server's weights and order, and the tracking names, refer to the network.
    const std::string networkName;
    const bool supportsRewardedVideo;

protected:
    enum class Serves { Interstitials, RewardedVideos, Both };

    AdNetworkBase(std::string name, Serves serves);

    void registerWithManagers();

    static void showBackupAd();
    void showBackupAdOn(const runtime::Sdk& sdk, std::string_view failureCode);
    /// Stands in for the failure event, which an absent SDK will never send.
    static void showBackupAdIfAbsent(const runtime::Sdk& sdk);
    /// videoSuccess() or videoFail() of the rewarded manager.
    static void reportOutcome(bool rewarded);

    /// The word, a "-" and the network's name.
    std::string eventName(std::string_view word) const;
    /// Writes each of these events to the debug log, after `prefix`.
    void logEvents(const runtime::Sdk& sdk, const std::string& prefix, std::initializer_list<std::string_view> codes);

    runtime::HandleSet listeners_;

private:
    Serves serves_;
};

} // namespace wrapper
