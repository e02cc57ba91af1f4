#pragma once

#include "gamemodule/engine/menu/MenuItemBase.h"

namespace runtime {
class Loader;
}

namespace gamemodule {

/// A black space of 300 by 250 that an ad unit fills, if the item is visible when it is built. The unit comes from the
/// build setting "adUnitServer" and is loaded as data: one that names a program is refused. A failure goes unnoticed.
class RemoteAdItem : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

    void dispose() override;
    /// True from the request until unload().
    bool loaded() const { return loader_ != nullptr; }
    void unload();

protected:
    void finishConstruction() override;
    /// What follows the "?" of the request.
    virtual std::string query() const = 0;

private:
    std::shared_ptr<runtime::Loader> loader_;
};

} // namespace gamemodule
