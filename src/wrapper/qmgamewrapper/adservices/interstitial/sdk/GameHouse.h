/*
 * Wraps the GameHouse SDK as named calls and turns its answers into plain flags for the caller.
 */
#pragma once

#include "runtime/extensions/Sdk.h"

namespace wrapper {

class GameHouse : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.gameHouse";

    static constexpr char AD_RECEIVED[] = "adReceived";
    static constexpr char AD_FAILED[] = "adFailed";
    static constexpr char AD_OPENED[] = "adOpened";
    static constexpr char AD_CLOSED[] = "adClosed";
    static constexpr char LEFT_APPLICATION[] = "leftApplication";

    GameHouse() : Sdk(ID) {}

    bool isSupported() const { return call("isSupported").toFlag(); }
    void create(std::string_view appId) const { call("create", {appId}); }
    void startRequestingInterstitials() const { call("startRequestingInterstitials"); }
    /// True when an ad was presented.
    bool presentInterstitial(std::string_view position) const {
        // The SDK answers with a word, not a flag. Just the exact text "presented" counts as
        // success, and any other answer gives false.
        return call("presentInterstitial", {position}) == runtime::Value("presented");
    }
};

} // namespace wrapper
