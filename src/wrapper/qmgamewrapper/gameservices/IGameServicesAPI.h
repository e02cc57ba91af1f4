#pragma once

#include <string>

namespace wrapper {

/// Leaderboards, achievements and rewards: one outside service, or the composite of them all.
class IGameServicesAPI {
public:
    virtual ~IGameServicesAPI() = default;

    virtual void initialize() = 0;
    virtual std::string getName() const = 0;
    virtual void openOverlay() = 0;
    virtual void displayScoreboard(const std::string& leaderboardId) = 0;
    virtual void hideScoreboard() = 0;
    virtual void submitScore(const std::string& leaderboardId, double score, const std::string& extra = {}) = 0;
    virtual void displayAchievements() = 0;
    virtual void grantAchievement(const std::string& achievementId) = 0;
    virtual bool hasAchievement(const std::string& achievementId) = 0;
    virtual void receiveGameState(const std::string& gameState) = 0;
    /// Asked before every interstitial; true vetoes it.
    virtual bool disableAds() = 0;
};

} // namespace wrapper
