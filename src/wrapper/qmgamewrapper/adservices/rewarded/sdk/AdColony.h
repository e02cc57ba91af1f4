/*
 * Turns typed calls into named calls on the "sdk.adColony" extension and reads its yes-or-no
 * answers with toFlag. The class keeps no zone of its own, so the zone id goes along with
 * configure, the availability question and the show.
 */
#pragma once

#include "runtime/extensions/Sdk.h"

namespace wrapper {

class AdColony : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.adColony";

    AdColony() : Sdk(ID) {}

    bool isSupported() const { return call("isSupported").toFlag(); }
    void configure(std::string_view appVersion, const runtime::Value& appId, const runtime::Value& zoneId) const {
        call("configure", {appVersion, appId, zoneId});
    }
    bool isRewardedVideoAvailable(const runtime::Value& zoneId) const {
        return call("isRewardedVideoAvailable", {zoneId}).toFlag();
    }
    void showRewardedVideo(bool withDialogs, const runtime::Value& zoneId) const {
        call("showRewardedVideo", {withDialogs, zoneId});
    }
};

} // namespace wrapper
