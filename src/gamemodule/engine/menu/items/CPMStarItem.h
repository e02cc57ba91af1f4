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
        return "poolid=" + runtime::toText(myData.number("poolID")) +
               "&subpoolid=" + runtime::toText(myData.number("subPoolID"));
    }
};

} // namespace gamemodule
