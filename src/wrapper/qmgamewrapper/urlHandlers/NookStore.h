/*
 * Thin wrapper that forwards a product number to the Nook store extension under its fixed id.
 */
#pragma once

#include "runtime/extensions/Sdk.h"

namespace wrapper {

class NookStore : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.nookStore";

    NookStore() : Sdk(ID) {}

    void openShopDetails(const std::string& productNumber) const { call("openShopDetails", {productNumber}); }
};

} // namespace wrapper
