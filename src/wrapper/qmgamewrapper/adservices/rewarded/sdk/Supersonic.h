/*
 * Turns typed calls into named calls on the "sdk.supersonic" extension. SupersonicAd calls
 * initialize first and initRewardedVideo once it has a user id; the calls return nothing, so
 * offers, credits and closes are learned from the events declared here.
 */
#pragma once

#include "runtime/extensions/Sdk.h"

namespace wrapper {

class Supersonic : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.supersonic";

    static constexpr char INIT_SUCCESS[] = "initSuccess";
    static constexpr char INIT_FAIL[] = "initFail";
    static constexpr char NO_MORE_OFFERS[] = "noMoreOffers";
    static constexpr char AD_CREDITED[] = "adCredited";
    static constexpr char AD_CLOSED[] = "adClosed";

    Supersonic() : Sdk(ID) {}

    void initialize() const { call("initialize"); }
    void initRewardedVideo(const runtime::Value& applicationKey, std::string_view userId) const {
        call("initRewardedVideo", {applicationKey, userId});
    }
    void showRewardedVideo() const { call("showRewardedVideo"); }
};

} // namespace wrapper
