#pragma once

#include "gamemodule/engine/menu/items/RemoteAdItem.h"
#include "runtime/core/Text.h"

namespace gamemodule {

/// The ad unit of a pool and sub-pool.
class CPMStarItem : public RemoteAdItem {
public:
    using RemoteAdItem::RemoteAdItem;

protected:
    std::string query() const override {
        const double poolId = myData.number("poolID");
        const double subPoolId = myData.number("subPoolID");
        return "poolid=" + runtime::toText(poolId) + "&subpoolid=" + runtime::toText(subPoolId);
    }
};

} // namespace gamemodule
