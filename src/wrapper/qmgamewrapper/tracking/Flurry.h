#pragma once

#include "runtime/core/Error.h"
#include "runtime/extensions/Sdk.h"

namespace wrapper {

class Flurry : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.flurry";

    Flurry() : Sdk(ID) {}

    /// Throws an Error when no session starts, as in a build without the SDK.
    void startSession(std::string_view apiKey) const {
        if (!present())
            throw runtime::Error("Flurry is not part of this build", runtime::ErrorId::Native);
        call("startSession", {apiKey});
    }
    void logEvent(std::string_view name) const { call("logEvent", {name}); }
    void logEvent(std::string_view name, const runtime::Value& params) const { call("logEvent", {name, params}); }
    void endSession() const { call("endSession"); }
};

} // namespace wrapper
