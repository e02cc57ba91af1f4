#pragma once

#include "gamemodule/engine/hiddenObject/rules/SceneEntries.h"

#include <optional>
#include <string>
#include <vector>

namespace gamemodule {

/// The pool of the group-find mode. Its groups are asked in turn: some of each in the first pass, the rest in the next.
class GroupFind {
public:
    struct Step {
        std::string groupName;
        /// The group's unfound pictures, any `count` of which complete the step.
        std::vector<ItemId> items;
        std::size_t count = 0;
    };

    /// Takes the picture into the pool by chance, and tells whether it has.
    bool offer(ItemId item, const std::string& groupName);
    /// Once, after the last offer().
    void shuffle();

    void markFound(ItemId item);
    bool allFound() const { return allItemsList_.empty(); }

    /// The current group, or the next one with something left to find. Nothing when all are found.
    std::optional<Step> setUp();
    void nextGroup();

private:
    struct Member {
        ItemId item;
        std::string groupName;
    };

    void addGroupName(const std::string& name);
    std::size_t getNumberOfItemsInGroup(const std::string& name) const;

    /// A picture leaves it when it is found.
    std::vector<Member> allItemsList_;
    std::vector<std::string> itemGroupNames_;
    std::size_t currentGroupNumber_ = 0;
    int itemGroupRound_ = 0;
};

} // namespace gamemodule
