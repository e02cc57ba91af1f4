#pragma once

#include "gamemodule/engine/hiddenObject/rules/SceneEntries.h"

#include <vector>

namespace gamemodule {

/// The pictures of a level that have not been asked for yet.
class ItemPools {
public:
    /// Ignores a type that is not selectable.
    void add(ItemId item, ItemType type);
    /// Once, after the last add().
    void shuffle();

    std::size_t size() const { return alwaysItemList_.size() + featureItemList_.size() + normalItemList_.size(); }
    /// Takes up to `count` pictures out for good. It can give fewer while features are left, because those beyond the
    /// first three come only in between normal pictures.
    std::vector<ItemId> take(double count);

private:
    std::vector<ItemId> alwaysItemList_;
    std::vector<ItemId> featureItemList_;
    std::vector<ItemId> normalItemList_;
};

} // namespace gamemodule
