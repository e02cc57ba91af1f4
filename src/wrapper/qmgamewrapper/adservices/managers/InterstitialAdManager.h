#pragma once

#include "runtime/core/Handle.h"
#include "wrapper/qmgamewrapper/adservices/IInterstitialAdManager.h"
#include "wrapper/qmgamewrapper/adservices/managers/PickList.h"

namespace wrapper {

/// Decides whether a request shows an ad at all, which network shows it, and which takes over when that one cannot.
/// The game learns nothing of the outcome.
class InterstitialAdManager : public IInterstitialAdManager {
public:
    /// Asks the game-data server for the weights, once.
    InterstitialAdManager();

    void showAd(const std::string& location, bool force = false) override;
    void receiveGameState(const std::string& gameState) override;
    void gameEnd() override {}
    void includeAdProvider(AdNetworkBase& adapter) override;
    /// Works on the latest request, however late the failure is reported.
    void showBackupAd() override;

private:
    using NetworkName = std::optional<std::string>;

    void requestWeights();
    void parseWeights(const std::string& text);
    PickList readWeights(const runtime::Value& weights) const;

    bool passesGates(bool force);
    NetworkName selectNetwork() const;
    AdNetworkBase* findProvider(const NetworkName& name) const;
    AdNetworkBase& resolve(const NetworkName& name) const;
    /// Null when every draw names a network that has failed.
    AdNetworkBase* drawBackup() const;
    void showWith(AdNetworkBase& adapter);

    /// Shuffled at each registration.
    std::vector<AdNetworkBase*> adProviders_;
    /// The first to register.
    AdNetworkBase* defaultProvider_ = nullptr;

    /// "all", or the name of the primary network.
    NetworkName networkMode_ = "admob";
    bool weightsReady_ = false;
    /// This app's weights.
    PickList privateWeights_;
    /// Those of all apps, when the server has sent any.
    std::optional<PickList> defaultWeights_;

    double adSkipCount_ = 0;
    /// The requests of this run that were not skipped.
    int adCount_ = 0;

    std::string lastLocation_;
    AdNetworkBase* currentNetwork_ = nullptr;
    std::vector<std::string> failedNetworks_;
    std::size_t backupCount_ = 0;

    runtime::Handle weightsRequest_;
};

} // namespace wrapper
