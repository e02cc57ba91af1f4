/*
 * Reaches the postitial SDK through a single named call and ignores its answer.
 */
#pragma once

#include "runtime/extensions/Sdk.h"

namespace wrapper {

/// IQzone's postitial service.
class Postitial : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.postitial";

    Postitial() : Sdk(ID) {}

    void getController() const { call("getController"); }
};

} // namespace wrapper
