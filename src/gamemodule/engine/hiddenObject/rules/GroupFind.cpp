/*
 * Holds the group-find pool as a list of unfound pictures and a separate list of group names with
 * a current position. setUp() builds a step from the current group, and nextGroup() moves on and
 * counts the passes. Found pictures leave the first list, while emptied groups keep their names
 * and are skipped.
 */
#include "gamemodule/engine/hiddenObject/rules/GroupFind.h"

#include "gamemodule/engine/core/Utility.h"

#include <algorithm>

namespace gamemodule {

using namespace runtime;

namespace {

constexpr double POOL_CHANCE = 0.6;

} // namespace

bool GroupFind::offer(ItemId item, const std::string& groupName) {
    if (randomFraction() >= POOL_CHANCE)
        return false;
    allItemsList_.push_back({item, groupName});
    addGroupName(groupName);
    return true;
}

void GroupFind::shuffle() {
    Utility::shuffleKnuth(itemGroupNames_);
}

void GroupFind::markFound(ItemId item) {
    std::erase_if(allItemsList_, [item](const Member& member) { return member.item == item; });
}

std::optional<GroupFind::Step> GroupFind::setUp() {
    if (allFound())
        return std::nullopt;
    // Ends because something is unfound, and the group of each pooled picture is in the name list.
    while (getNumberOfItemsInGroup(itemGroupNames_[currentGroupNumber_]) == 0)
        nextGroup();

    Step step{.groupName = itemGroupNames_[currentGroupNumber_]};
    for (const auto& member : allItemsList_) {
        if (member.groupName == step.groupName)
            step.items.push_back(member.item);
    }
    // With four pictures left, the first pass asks for one to four of them; later passes ask for
    // all that remain.
    step.count = itemGroupRound_ == 0 ? 1 + randomIndex(step.items.size()) : step.items.size();
    return step;
}

void GroupFind::nextGroup() {
    if (++currentGroupNumber_ < itemGroupNames_.size())
        return;
    currentGroupNumber_ = 0;
    ++itemGroupRound_;
}

void GroupFind::addGroupName(const std::string& name) {
    // One entry per name gives each group one turn in a pass.
    if (std::ranges::find(itemGroupNames_, name) == itemGroupNames_.end())
        itemGroupNames_.push_back(name);
}

std::size_t GroupFind::getNumberOfItemsInGroup(const std::string& name) const {
    return std::ranges::count(allItemsList_, name, &Member::groupName);
}

} // namespace gamemodule
