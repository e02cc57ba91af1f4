#pragma once

#include "runtime/core/ClassDomain.h"
#include "runtime/extensions/Sdk.h"

namespace wrapper {

class LocalNotifications : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.localNotifications";
    /// The data of both events has the fields "title", "message" and "extraData".
    static constexpr char RECEIVED_WHILE_RUNNING[] = "foregroundNotification";
    static constexpr char RESUMED_FROM_NOTIFICATION[] = "resumedFromNotification";

    struct Notification {
        /// The wrapper uses one id, so each notification replaces the one that is pending.
        int id = 100;
        double secondsFromNow = 0;
        std::string title;
        std::string message;
        std::optional<std::string> action;
        runtime::Value extraData;
    };

    static LocalNotifications& service() { return runtime::single<LocalNotifications>(); }

    LocalNotifications() : Sdk(ID) {}

    bool isSupported() const { return call("isSupported").toFlag(); }
    void create() const { call("create"); }
    void schedule(const Notification& note) const {
        call("schedule", {note.id, note.secondsFromNow, note.title, note.message, note.action, note.extraData});
    }
};

} // namespace wrapper
