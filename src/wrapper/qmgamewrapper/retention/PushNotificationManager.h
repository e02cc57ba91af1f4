#pragma once

#include "wrapper/qmgamewrapper/retention/GameThrive.h"

#include <memory>

namespace wrapper {

class IURLHandler;

/// Registers the device for push notifications, and opens the link of one that the player has answered.
class PushNotificationManager {
public:
    /// Its first use starts the service, which needs the store context.
    static PushNotificationManager& INSTANCE();

    PushNotificationManager();

    bool active() const { return active_; }

private:
    void listen();
    void followLink(const runtime::StatusEvent& notification) const;

    GameThrive service_;
    bool active_ = false;
    std::shared_ptr<IURLHandler> urlHandler_;
    runtime::HandleSet listeners_;
};

} // namespace wrapper
