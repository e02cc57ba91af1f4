/*
 * Turns the entries of a scene into items in the view and hands the selectable ones to the pools
 * that later rounds draw from. The pools hold only the ids that the view gives out. Which pool is
 * filled depends on the mode, so one of the two stays empty.
 */
#include "gamemodule/engine/hiddenObject/SceneBuilder.h"

#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/hiddenObject/SceneView.h"

#include <algorithm>

namespace gamemodule {

using namespace runtime;

namespace {

constexpr std::pair<const char*, double> HIDE_MODES[] = {{"easy", 1}, {"normal", 0.75}, {"hard", 0.6}};
constexpr double SECONDS_BETWEEN_FADES = 0.1;

double selectableAlpha() {
    if (GameState::isTrue("useHideMode")) {
        for (const auto& [name, alpha] : HIDE_MODES) {
            if (GameState::get("hideMode") == Value(name))
                return alpha;
        }
    }
    return 1;
}

void nameFirstNormalItem(const std::vector<XmlElement>& entries) {
    // Searches the entries in drawing order, whatever the pools took. Without a normal entry the
    // variable keeps its earlier value.
    if (const auto first = std::ranges::find(entries, ItemType::Normal, itemType); first != entries.end())
        GameState::set("levelGroupName", first->attribute("name"));
}

} // namespace

BuiltScene buildScene(const XmlElement& scene, RoundMode mode, SceneView& view) {
    const auto entries = sceneEntries(scene, GameState::vars().scrambleMode == "true");
    const bool animated = !GameState::isTrue("disableSceneBuildAnimation");
    const double alpha = selectableAlpha();

    BuiltScene built;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // A skipped entry gets no id, so from here on an id can be smaller than the entry's index.
        if (itemType(entries[index]) == ItemType::Display)
            continue;
        const auto item = std::make_shared<HiddenObjectItem>(entries[index]);
        const ItemId id = view.place(item);
        if (isSelectable(item->type)) {
            item->setAlpha(alpha);
            // A picture that the group pool refuses is still placed, but hidden.
            if (mode == RoundMode::GroupFind)
                item->setVisible(built.groups.offer(id, item->groupName));
            else
                built.pools.add(id, item->type);
        }
        if (animated) {
            const double delay = index * SECONDS_BETWEEN_FADES;
            item->fadeIn(delay);
            // Delays grow with the index, so the last assignment is the longest: index 19 gives
            // 1.9 + 0.3 = 2.2 seconds.
            built.animationSeconds = delay + HiddenObjectItem::FADE_IN_SECONDS;
        }
    }

    nameFirstNormalItem(entries);
    built.groups.shuffle();
    built.pools.shuffle();
    return built;
}

} // namespace gamemodule
