/*
 * Forwards start-up and promotion requests to the Xplode SDK, passing the credentials on as
 * Values.
 */
#pragma once

#include "runtime/core/values/Function.h"
#include "runtime/extensions/Sdk.h"

namespace wrapper {

class Xplode : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.xplode";

    Xplode() : Sdk(ID) {}

    void initialize(const runtime::Value& appHandle, const runtime::Value& appSecret,
                    runtime::Function onComplete) const {
        // The completion function is moved into the call, as it is not needed here afterwards.
        call("initialize", {appHandle, appSecret, std::move(onComplete)});
    }
    void presentPromotion(std::string_view name) const { call("presentPromotion", {name}); }
};

} // namespace wrapper
