#pragma once

#include <string>

namespace wrapper {

class AdNetworkBase;

class IInterstitialAdManager {
public:
    virtual ~IInterstitialAdManager() = default;

    /// A forced request passes the game services' veto.
    virtual void showAd(const std::string& location, bool force = false) = 0;
    virtual void receiveGameState(const std::string& gameState) = 0;
    /// The game has reported "game_end".
    virtual void gameEnd() = 0;
    /// The adapter must outlive the manager's use of it.
    virtual void includeAdProvider(AdNetworkBase& adapter) = 0;
    /// The adapter that was last asked to show was unable to.
    virtual void showBackupAd() = 0;
};

} // namespace wrapper
