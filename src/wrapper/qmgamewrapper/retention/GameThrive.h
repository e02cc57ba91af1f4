#pragma once

#include "runtime/extensions/Sdk.h"

namespace wrapper {

/// The push service. docs/extensions.md lists the fields of its events.
class GameThrive : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.gameThrive";

    static constexpr char TOKEN_REGISTERED[] = "tokenRegistered";
    static constexpr char REGISTRATION_FAILED[] = "registrationFailed";
    static constexpr char FOREGROUND_NOTIFICATION[] = "foregroundNotification";
    static constexpr char RESUMED_FROM_NOTIFICATION[] = "resumedFromNotification";
    static constexpr char ALERT_DISMISSED[] = "alertDismissed";

    GameThrive() : Sdk(ID) {}

    bool isSupported() const { return call("isSupported").toFlag(); }
    /// False when the player has turned notifications off.
    bool areNotificationsAvailable() const { return call("areNotificationsAvailable").toFlag(); }
    void start(std::string_view appId, std::string_view senderNumber) const {
        call("start", {appId, senderNumber, true});
    }
};

} // namespace wrapper
