#pragma once

#include "wrapper/qmgamewrapper/gameservices/IGameServicesAPI.h"

#include <memory>
#include <vector>

namespace wrapper {

/// Passes each call to every provider, in the order in which they were added. A question is put to them all, and one
/// yes is enough.
class GameServicesManager : public IGameServicesAPI {
public:
    /// Null until getInstance() has made it.
    static std::shared_ptr<GameServicesManager> REFERENCE();
    static std::shared_ptr<GameServicesManager> getInstance();
    static void addProvider(std::shared_ptr<IGameServicesAPI> provider);

    /// The first provider of that class, or null.
    template <class Provider>
    static Provider* findProvider() {
        for (const auto& provider : getInstance()->providers_) {
            if (auto* found = dynamic_cast<Provider*>(provider.get()))
                return found;
        }
        return nullptr;
    }

    void initialize() override {}
    std::string getName() const override { return "Game Service Manager"; }
    void openOverlay() override;
    void displayScoreboard(const std::string& id) override;
    void hideScoreboard() override;
    void submitScore(const std::string& id, double score, const std::string& extra) override;
    void displayAchievements() override;
    void grantAchievement(const std::string& id) override;
    bool hasAchievement(const std::string& id) override;
    void receiveGameState(const std::string& state) override;
    bool disableAds() override;

private:
    std::vector<std::shared_ptr<IGameServicesAPI>> providers_;
};

} // namespace wrapper
