#pragma once

#include "runtime/core/time/Timer.h"
#include "wrapper/qmgamewrapper/gameservices/GameServiceProvider.h"
#include "wrapper/qmgamewrapper/gameservices/sdk/LootsieExtension.h"

#include <memory>
#include <optional>

namespace wrapper {

class StoreButton;

/// Awards Lootsie achievements for time played, for level ends and for the game's own grants. Setting "lts".
class LootsieService final : public GameServiceProvider {
public:
    /// Milliseconds between two awards for time played, unless the setting says otherwise.
    static constexpr double TIMER_DELAY = 120000;

    LootsieService();

    void initialize() override;
    std::string getName() const override { return "lootsie"; }
    void displayAchievements() override;
    void grantAchievement(const std::string& id) override;
    void receiveGameState(const std::string& state) override;

    /// Starts or stops the awards for time played.
    void toggleTimer(bool on);

private:
    LootsieExtension extension_;
    std::shared_ptr<StoreButton> button_;
    std::optional<runtime::Timer> awardTimer_;
};

} // namespace wrapper
