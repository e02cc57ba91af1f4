#pragma once

#include "gamemodule/engine/externalAPIs/PortalAnalytics.h"
#include "runtime/core/Handle.h"

#include <string>

namespace gamemodule {

/// Statistics for the portal's analytics service. All that is recorded before startSession() is dropped.
class StatsManager {
public:
    static constexpr char DEFAULT_GROUP[] = "default";

    /// Makes the module's one manager, which reads the config's `analyticsTracking` and registers "recordStat".
    static StatsManager& create();
    /// Null until create().
    static StatsManager* REFERENCE();

    StatsManager();

    void startSession();
    void startGame() const;
    void customMetric(const std::string& name, const std::string& group = DEFAULT_GROUP) const;

private:
    PortalAnalytics service_;
    double gameNumber_;
    std::string gameId_;
    std::string accessKey_;
    bool enabled_ = false;
    runtime::Handle action_;
};

} // namespace gamemodule
