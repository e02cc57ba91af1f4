#pragma once

#include "wrapper/qmgamewrapper/gameservices/IGameServicesAPI.h"

namespace wrapper {

/// A provider overrides what its service offers; the rest does nothing and answers no.
class GameServiceProvider : public IGameServicesAPI {
public:
    void initialize() override {}
    void openOverlay() override {}
    void displayScoreboard(const std::string&) override {}
    void hideScoreboard() override {}
    void submitScore(const std::string&, double, const std::string&) override {}
    void displayAchievements() override {}
    void grantAchievement(const std::string&) override {}
    bool hasAchievement(const std::string&) override { return false; }
    void receiveGameState(const std::string&) override {}
    bool disableAds() override { return false; }
};

} // namespace wrapper
