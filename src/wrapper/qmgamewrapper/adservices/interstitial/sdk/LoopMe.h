/*
 * Wraps a LoopMe interstitial as named calls: it is created for an app key, loaded, checked for
 * readiness and shown. The object itself keeps no record of these steps.
 */
#pragma once

#include "runtime/extensions/Sdk.h"

namespace wrapper {

class LoopMe : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.loopMe";

    static constexpr char LOAD_SUCCESS[] = "loadSuccess";
    static constexpr char LOAD_FAIL[] = "loadFail";
    static constexpr char SHOWN[] = "shown";
    static constexpr char HIDDEN[] = "hidden";
    static constexpr char LEFT_APPLICATION[] = "leftApplication";
    static constexpr char CLICKED[] = "clicked";
    static constexpr char EXIT_YES[] = "exitYes";
    static constexpr char EXIT_NO[] = "exitNo";
    static constexpr char EXPIRED[] = "expired";

    LoopMe() : Sdk(ID) {}

    void createInterstitial(std::string_view appKey) const { call("createInterstitial", {appKey}); }
    void load() const { call("load"); }
    // Asks the SDK at each call, so the answer is not a remembered one.
    bool isReady() const { return call("isReady").toFlag(); }
    void show() const { call("show"); }
};

} // namespace wrapper
