#pragma once

#include <string_view>

namespace wrapper {
class IInterstitialAdManager;
class IRewardAdManager;
} // namespace wrapper

/// How the ad managers and adapters reach the rest of the wrapper.
namespace wrapper::ads {

/// Each throws an Error when start-up could not make that manager.
IInterstitialAdManager& interstitialManager();
IRewardAdManager& rewardManager();

void log(std::string_view text);
void track(std::string_view event);
void trackAndLog(std::string_view event);

/// Sends a container message. It is dropped while no game is hosted.
void notifyGame(std::string_view message);

} // namespace wrapper::ads
