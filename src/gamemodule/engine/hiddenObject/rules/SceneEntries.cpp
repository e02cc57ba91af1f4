/*
 * Reads the types of a scene's entries and reduces each multi-location group to one entry.
 */
#include "gamemodule/engine/hiddenObject/rules/SceneEntries.h"

#include "runtime/core/Random.h"
#include "runtime/core/Text.h"

#include <algorithm>

namespace gamemodule {

using namespace runtime;

namespace {

constexpr std::pair<std::string_view, ItemType> TYPES[] = {{"always", ItemType::Always},
                                                           {"feature", ItemType::Feature},
                                                           {"normal", ItemType::Normal},
                                                           {"ghost", ItemType::Ghost},
                                                           {"display", ItemType::Display}};

} // namespace

ItemType itemType(const XmlElement& item) {
    // Spaces do not matter, but case does: " ghost " matches and "Ghost" is scenery.
    const std::string given = removeWhiteSpace(item.attribute("type"));
    for (const auto& [name, type] : TYPES) {
        if (name == given)
            return type;
    }
    return ItemType::Scenery;
}

bool isSelectable(ItemType type) {
    return type == ItemType::Always || type == ItemType::Feature || type == ItemType::Normal;
}

std::vector<XmlElement> sceneEntries(const XmlElement& scene, bool scramble) {
    auto entries = scene.children("item");
    // The end is read anew at each step, because the erasing below shortens the list. It removes
    // only entries after the leader, so the iterator stays valid.
    for (auto leader = entries.begin(); leader != entries.end(); ++leader) {
        if (leader->attribute("multiLocation") != "true")
            continue;
        const auto isStranger = [name = leader->attribute("name")](const XmlElement& entry) {
            return entry.attribute("name") != name;
        };
        // Gathers the later entries of the same name at the end, whether or not they carry the
        // attribute. Being stable, it keeps the others in drawing order.
        const auto followers = std::stable_partition(leader + 1, entries.end(), isStranger);
        if (scramble) {
            // With two followers the index is 0, 1 or 2: 0 keeps the leader, and 1 or 2 puts that
            // follower in its place.
            if (const std::size_t member = randomIndex(1 + (entries.end() - followers)); member > 0)
                *leader = followers[member - 1];
        }
        entries.erase(followers, entries.end());
    }
    return entries;
}

} // namespace gamemodule
