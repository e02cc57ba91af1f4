/*
 * Sorts ids by type and deals them out in rounds. Pictures are taken from the end of a list, so
 * "always" pictures, which are not shuffled, come in reverse order of adding.
 */
#include "gamemodule/engine/hiddenObject/rules/ItemPools.h"

#include "gamemodule/engine/core/Utility.h"

namespace gamemodule {

using namespace runtime;

namespace {

constexpr int LEADING_FEATURES = 3;
constexpr double NORMAL_CHANCE = 0.7;

} // namespace

void ItemPools::add(ItemId item, ItemType type) {
    if (type == ItemType::Always)
        alwaysItemList_.push_back(item);
    else if (type == ItemType::Feature)
        featureItemList_.push_back(item);
    else if (type == ItemType::Normal)
        normalItemList_.push_back(item);
}

void ItemPools::shuffle() {
    Utility::shuffleKnuth(featureItemList_);
    Utility::shuffleKnuth(normalItemList_);
}

std::vector<ItemId> ItemPools::take(double count) {
    std::vector<ItemId> chosen;
    const auto wantsFrom = [&](const std::vector<ItemId>& list) { return chosen.size() < count && !list.empty(); };
    const auto takeLast = [&](std::vector<ItemId>& list) {
        chosen.push_back(list.back());
        list.pop_back();
    };

    while (wantsFrom(alwaysItemList_))
        takeLast(alwaysItemList_);
    for (int taken = 0; taken < LEADING_FEATURES && wantsFrom(featureItemList_); ++taken)
        takeLast(featureItemList_);
    // Runs only while normal pictures are left. For a count of 6, with one "always" and five
    // features, four are taken before this loop, and each of the other two is normal with a chance
    // of 0.7.
    while (wantsFrom(normalItemList_))
        takeLast(featureItemList_.empty() || randomFraction() < NORMAL_CHANCE ? normalItemList_ : featureItemList_);
    return chosen;
}

} // namespace gamemodule
