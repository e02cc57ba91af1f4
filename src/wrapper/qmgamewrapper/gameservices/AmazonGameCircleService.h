#pragma once

#include "wrapper/qmgamewrapper/gameservices/GameServiceProvider.h"
#include "wrapper/qmgamewrapper/gameservices/sdk/GameCircle.h"

namespace wrapper {

/// Leaderboards and achievements on GameCircle, under the game's own ids. Setting "agc" names the features.
class AmazonGameCircleService final : public GameServiceProvider {
public:
    AmazonGameCircleService();

    void initialize() override;
    std::string getName() const override { return "amazongamecircle"; }
    /// Shows the overview of all leaderboards.
    void displayScoreboard(const std::string& id) override;
    void submitScore(const std::string& id, double score, const std::string& extra) override;
    void displayAchievements() override;
    void grantAchievement(const std::string& id) override;

    const bool hasAchievements;
    const bool hasLeaderboards;
    const bool hasWhispersync;

private:
    GameCircle gameCircle_;
    runtime::Handle readyListener_;
    runtime::Handle notReadyListener_;
};

} // namespace wrapper
