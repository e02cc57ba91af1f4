/*
 * Turns typed calls into named calls on the "sdk.mediaBrix" extension. They return nothing, so
 * results come back as the events declared here: MediaBrixAd calls initialize, loads its zones on
 * STARTED, and shows a zone only after AD_READY. A zone is named by the same text in load and
 * show.
 */
#pragma once

#include "runtime/extensions/Sdk.h"

namespace wrapper {

class MediaBrix : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.mediaBrix";

    static constexpr char STARTED[] = "started";
    static constexpr char AD_READY[] = "adReady";
    static constexpr char REWARD_CONFIRMED[] = "rewardConfirmed";
    static constexpr char AD_CLOSED[] = "adClosed";
    static constexpr char AD_UNAVAILABLE[] = "adUnavailable";

    /// Throws an Error without the SDK.
    MediaBrix() : Sdk(ID) { require(); }

    void initialize(std::string_view baseAddress, std::string_view appId) const {
        call("initialize", {baseAddress, appId});
    }
    void load(std::string_view zone, const runtime::Value::Map& options) const { call("load", {zone, options}); }
    void show(std::string_view zone) const { call("show", {zone}); }
    void pause() const { call("pause"); }
    void resume() const { call("resume"); }
    void destroy() const { call("destroy"); }
};

} // namespace wrapper
