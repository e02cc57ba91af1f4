/*
 * Forwards calls to the extension that ID selects, where the function names differ from the method
 * names: awardAchievement() goes out as "showAchievementFunctionKey".
 */
#pragma once

#include "runtime/extensions/Sdk.h"

namespace wrapper {

class LootsieExtension : public runtime::Sdk {
public:
    static constexpr char ID[] = "com.kvr.LootsieExtension";

    LootsieExtension() : Sdk(ID) {}

    // A missing key does not stop the call; it is passed on as missing.
    void init(const std::optional<std::string>& key) const { call("initFunctionKey", {key}); }
    void awardAchievement(std::string_view achievementId, std::string_view positionId = {}) const {
        call("showAchievementFunctionKey", {achievementId, positionId});
    }
    void showWebView() const { call("showWebViewFunctionKey"); }
};

} // namespace wrapper
