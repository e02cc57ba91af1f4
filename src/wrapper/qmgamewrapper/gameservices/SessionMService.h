#pragma once

#include "wrapper/qmgamewrapper/gameservices/GameServiceProvider.h"
#include "wrapper/qmgamewrapper/gameservices/sdk/SessionM.h"

#include <memory>

namespace wrapper {

class StoreButton;

/// Logs the game's achievements with SessionM, and presents its rewards in place of interstitials for as long as the
/// player claims them. Setting "sem" is the app id.
class SessionMService final : public GameServiceProvider {
public:
    SessionMService();

    /// A provider on a device that SessionM does not support has no session, and must not be added to the composite.
    bool supported() const { return button_ != nullptr; }

    std::string getName() const override { return "sessionM"; }
    void grantAchievement(const std::string& id) override;
    void receiveGameState(const std::string& state) override;
    bool disableAds() override;

private:
    void listen();
    void onUserAction(const runtime::Value& type);
    void openPortal();
    void greetMainMenu();
    bool playerIgnoresRewards() const { return rewardsClosed_ > 2; }

    SessionM sessionM_;
    /// Presentations closed without claiming since the last claim or visit to the portal.
    int rewardsClosed_ = 0;
    std::shared_ptr<StoreButton> button_;
    runtime::HandleSet listeners_;
};

} // namespace wrapper
