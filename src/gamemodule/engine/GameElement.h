#pragma once

#include "runtime/display/Clip.h"

#include <memory>

namespace runtime {
class XmlElement;
}

namespace gamemodule {

/// A piece of play that menus host. One instance is registered with the AssetLibrary and moved from item to item.
class GameElement : public runtime::Clip {
public:
    /// Gets the hosting item's element each time a menu is about to show this one.
    virtual void receiveData(const runtime::XmlElement& /*data*/) {}
};

using GameElementPtr = std::shared_ptr<GameElement>;

} // namespace gamemodule
