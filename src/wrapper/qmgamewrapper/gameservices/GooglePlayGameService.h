#pragma once

#include "wrapper/qmgamewrapper/gameservices/GameServiceProvider.h"
#include "wrapper/qmgamewrapper/gameservices/sdk/GooglePlayGames.h"

namespace wrapper {

/// Leaderboards and achievements on Google Play, under the ids to which setting "goo" maps the game's own.
class GooglePlayGameService final : public GameServiceProvider {
public:
    GooglePlayGameService();

    void initialize() override;
    std::string getName() const override { return "GooglePlayGameServices"; }
    void displayScoreboard(const std::string& id) override;
    /// The score of a player who is signed out is dropped.
    void submitScore(const std::string& id, double score, const std::string& extra) override;
    void displayAchievements() override;
    void grantAchievement(const std::string& id) override;
    void receiveGameState(const std::string& state) override;

private:
    void listen();
    bool signedOut() const { return hasClient_ && !games_.isSignedIn(); }
    /// Logs that `operation` cannot be done when the answer is no.
    bool supports(const std::string& operation) const;

    GooglePlayGames games_;
    bool initialized_ = false;
    bool hasClient_ = false;
    /// A failed sign-in clears it for the rest of the run.
    bool supported_ = false;
    runtime::HandleSet listeners_;
};

} // namespace wrapper
