/*
 * Forwards the publisher key and the show request to the Heyzap SDK as named calls, and names two
 * failure events.
 */
#pragma once

#include "runtime/extensions/Sdk.h"

namespace wrapper {

class Heyzap : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.heyzap";

    static constexpr char FAILED[] = "failed";
    static constexpr char FETCH_FAILED[] = "fetchFailed";

    Heyzap() : Sdk(ID) {}

    void start(std::string_view publisherKey) const { call("start", {publisherKey}); }
    void showInterstitial() const { call("showInterstitial"); }
};

} // namespace wrapper
