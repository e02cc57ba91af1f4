#pragma once

#include "runtime/extensions/Sdk.h"

namespace wrapper {

class GoogleAnalytics : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.googleAnalytics";

    GoogleAnalytics() : Sdk(ID) {}

    bool isSupported() const { return call("isSupported").toFlag(); }
    /// Through the tracker of that tracking id.
    void sendScreenView(std::string_view trackingId, std::string_view name) const {
        call("sendScreenView", {trackingId, name});
    }
};

} // namespace wrapper
