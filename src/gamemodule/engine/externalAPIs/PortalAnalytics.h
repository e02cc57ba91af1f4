/*
 * Turns typed methods into calls by name with arguments by position. Nothing here checks their
 * order: StatsManager sees to it that view() comes before play() and customMetric().
 */
#pragma once

#include "runtime/extensions/Sdk.h"

#include <string>

namespace gamemodule {

/// The analytics service of a game portal.
class PortalAnalytics : public runtime::Sdk {
public:
    static constexpr char ID[] = "com.quillmere.portalAnalytics";

    PortalAnalytics() : Sdk(ID) {}

    void view(double gameNumber, const std::string& gameId, const std::string& accessKey,
              const std::string& address) const {
        call("view", {gameNumber, gameId, accessKey, address});
    }
    void play() const { call("play"); }
    void customMetric(const std::string& name, const std::string& group) const { call("customMetric", {name, group}); }
};

} // namespace gamemodule
