/*
 * Turns typed calls into named calls on the "sdk.appLovin" extension. The calls return nothing, so
 * a caller learns what came of them from the events whose codes are declared here.
 */
#pragma once

#include "runtime/extensions/Sdk.h"

namespace wrapper {

class AppLovin : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.appLovin";

    static constexpr char AD_LOAD[] = "adLoad";
    static constexpr char REWARD[] = "reward";

    // One of these two goes to preload, showPreloaded and loadAndShow. The string itself is sent,
    // so it must match what the extension expects.
    static constexpr char TYPE_INTERSTITIAL[] = "interstitial";
    static constexpr char TYPE_REWARDED_VIDEO[] = "rewardedVideo";
    static constexpr int ERROR_NO_FILL = 204;

    AppLovin() : Sdk(ID) {}

    void setSdkKey(std::string_view key) const { call("setSdkKey", {key}); }
    void setVerboseLogging(bool enabled) const { call("setVerboseLogging", {enabled}); }
    void initialize() const { call("initialize"); }
    void preload(std::string_view type) const { call("preload", {type}); }
    void showPreloaded(std::string_view type) const { call("showPreloaded", {type}); }
    void loadAndShow(std::string_view type) const { call("loadAndShow", {type}); }
};

} // namespace wrapper
