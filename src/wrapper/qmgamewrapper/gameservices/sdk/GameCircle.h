/*
 * Turns typed calls into named calls on the extension that ID selects, by way of the Sdk base
 * class. None of the methods hands back a result, so a caller learns nothing from the return of a
 * call.
 */
#pragma once

#include "runtime/extensions/Sdk.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wrapper {

class GameCircle : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.gameCircle";

    static constexpr char SERVICE_READY[] = "serviceReady";
    static constexpr char SERVICE_NOT_READY[] = "serviceNotReady";

    GameCircle() : Sdk(ID) {}

    void create(const std::vector<std::string>& features) const {
        // Each feature name becomes a runtime value, in the caller's order.
        call("create", {runtime::Value::List(features.begin(), features.end())});
    }
    void showLeaderboards() const { call("showLeaderboards"); }
    void submitScore(std::string_view id, std::int32_t score) const { call("submitScore", {id, score}); }
    void showAchievements() const { call("showAchievements"); }
    void updateAchievement(std::string_view id, double percent) const { call("updateAchievement", {id, percent}); }
};

} // namespace wrapper
