#pragma once

#include "runtime/extensions/Sdk.h"

namespace wrapper {

/// The system's way of handing something to another app.
class ShareService : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.share";

    ShareService() : Sdk(ID) {}

    void shareText(std::string_view title, std::string_view text) const { call("shareText", {title, text}); }
    void shareImage(std::string_view path, std::string_view title, std::string_view text) const {
        call("shareImage", {path, title, text});
    }
};

} // namespace wrapper
