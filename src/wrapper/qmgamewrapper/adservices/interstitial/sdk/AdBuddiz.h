/*
 * Forwards the publisher key, the caching request and the show request to the AdBuddiz SDK as
 * named calls, keeping no state here.
 */
#pragma once

#include "runtime/extensions/Sdk.h"

namespace wrapper {

class AdBuddiz : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.adBuddiz";

    static constexpr char FAILED_TO_SHOW_AD[] = "failedToShowAd";

    AdBuddiz() : Sdk(ID) {}

    void cacheAds() const { call("cacheAds"); }
    void setPublisherKey(std::string_view key) const { call("setPublisherKey", {key}); }
    void showAd() const { call("showAd"); }
};

} // namespace wrapper
