/*
 * Forwards the app id, the email offer switch and the popup request to the AppNext SDK as named
 * calls.
 */
#pragma once

#include "runtime/extensions/Sdk.h"

namespace wrapper {

class AppNext : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.appNext";

    AppNext() : Sdk(ID) {}

    void init(std::string_view appId) const { call("init", {appId}); }
    void setEmailOffer(bool enabled) const { call("setEmailOffer", {enabled}); }
    void showPopup() const { call("showPopup"); }
};

} // namespace wrapper
