#pragma once

#include "runtime/extensions/Sdk.h"

namespace wrapper {

/// The HyprMX network's native extension. Its events carry nothing but their names.
class HyprMXExtension : public runtime::EventDispatcher, private runtime::Sdk {
public:
    static constexpr char EXTENSION_ID[] = "com.kvr.HyprMX";

    // One of these answers each prepare().
    static constexpr char EVENT_OFFER_AVAILABLE[] = "offersAvailable";
    static constexpr char EVENT_NO_OFFERS_AVAILABLE[] = "noOffersAvailable";
    static constexpr char EVENT_ERROR[] = "error";

    // One of these ends each show(). The native side reports it by invoking the app with the name.
    static constexpr char EVENT_NO_CONTENT_AVAILABLE[] = "onNoContentAvailable";
    static constexpr char EVENT_OFFER_CANCELLED[] = "onOfferCancelled";
    static constexpr char EVENT_OFFER_COMPLETED[] = "onOfferCompleted";
    static constexpr char EVENT_USER_OPTED_OUT[] = "onUserOptedOut";

    HyprMXExtension();

    void init(const runtime::Value& distributorId, const runtime::Value& propertyId) const {
        call("initFunctionKey", {distributorId, propertyId});
    }
    /// Comes before init().
    void overrideUserId(std::string_view userId) const { call("overrideFunctionKey", {userId}); }
    void prepare() const { call("prepareFunctionKey"); }
    void show() const { call("showFunctionKey"); }

private:
    runtime::HandleSet sources_;
};

} // namespace wrapper
