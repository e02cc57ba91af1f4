#pragma once

#include "gamemodule/engine/menu/items/RemoteAdItem.h"

namespace gamemodule {

/// The ad unit of a content spot.
class CPMStarItem2 : public RemoteAdItem {
public:
    using RemoteAdItem::RemoteAdItem;

protected:
    std::string query() const override { return "contentspotid=" + myData.attribute("contentSpotId"); }
};

} // namespace gamemodule
