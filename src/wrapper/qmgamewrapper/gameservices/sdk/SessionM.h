/*
 * Wraps the extension that ID selects so that callers deal in flags, numbers and text, which are
 * read out of the value that a call returns. Commands such as startSession() and presentActivity()
 * drop that value. Nothing is cached here, so each query asks the extension again.
 */
#pragma once

#include "runtime/extensions/Sdk.h"

namespace wrapper {

/// docs/extensions.md lists the fields of its results and events.
class SessionM : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.sessionM";

    static constexpr char SESSION_STATE_CHANGED[] = "sessionStateChanged";
    static constexpr char USER_UPDATED[] = "userUpdated";
    static constexpr char UNCLAIMED_ACHIEVEMENT[] = "unclaimedAchievement";
    static constexpr char ACTIVITY_DISMISSED[] = "activityDismissed";
    static constexpr char ACTIVITY_PRESENTED[] = "activityPresented";
    static constexpr char ACTIVITY_UNAVAILABLE[] = "activityUnavailable";
    static constexpr char USER_ACTION[] = "userAction";

    SessionM() : Sdk(ID) {}

    bool isSupported() const { return call("isSupported").toFlag(); }
    void startSession(std::string_view appId) const { call("startSession", {appId}); }
    std::string getVersion() const { return call("getVersion").toText(); }
    /// 0 while no user is known.
    int unclaimedAchievementCount() const { return call("getUser")["unclaimedAchievementCount"].toInt(); }
    /// Nothing when there is none.
    runtime::Value getUnclaimedAchievement() const { return call("getUnclaimedAchievement"); }
    // The extension's own answer, not worked out from unclaimedAchievementCount().
    bool shouldShowBadge() const { return call("shouldShowBadge").toFlag(); }
    // The result is dropped, so the caller cannot tell from here whether the action earned
    // anything.
    void logAction(std::string_view action) const { call("logAction", {action}); }
    /// "PORTAL" or "ACHIEVEMENT".
    void presentActivity(std::string_view activity) const { call("presentActivity", {activity}); }
};

} // namespace wrapper
