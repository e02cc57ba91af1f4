/*
 * Reduces each draw list to marks of fingerprint and bounds and compares them with the marks kept
 * from the call before. differences() walks both lists in step and passes the bounds of unpaired
 * items to addDamage(), which keeps the rectangles few by merging them.
 */
#include "runtime/display/qt/DamageTracker.h"

#include "runtime/imaging/qt/Conversions.h"

#include <algorithm>

namespace runtime {
namespace {

constexpr std::size_t MOST_RECTANGLES = 24;
/// What repainting one more rectangle costs besides its area, in pixels.
constexpr std::int64_t RECTANGLE_COST = 2000;

// `waste` is what the common rectangle covers beyond the two: for two 10 by 10 squares with a gap
// of 10 between them it is 300 - 200 = 100, so they merge. The loop repeats because the grown area
// may now be near others. At MOST_RECTANGLES it merges at whatever cost, which keeps the count
// within that limit.
void addDamage(std::vector<QRect>& damage, QRect area) {
    const auto waste = [&](const QRect& other) {
        return pixelCount(area | other) - pixelCount(area) - pixelCount(other);
    };
    while (!damage.empty()) {
        const auto nearest = std::ranges::min_element(damage, {}, waste);
        if (waste(*nearest) > RECTANGLE_COST && damage.size() < MOST_RECTANGLES)
            break;
        area |= *nearest;
        damage.erase(nearest);
    }
    damage.push_back(area);
}

} // namespace

std::vector<QRect> DamageTracker::compare(const DrawList& list, const QRect& whole) {
    std::vector<Mark> marks;
    marks.reserve(list.items.size());
    for (const DrawItem& item : list.items)
        marks.push_back({item.fingerprint.value(), item.bounds});

    std::vector<QRect> damage;
    if (!last_)
        damage = {whole};
    else if (*last_ != marks)
        damage = differences(*last_, marks);
    last_ = std::move(marks);
    return damage;
}

/// Pairs the items that both lists have in the same order. Pixels that only such items touch are unchanged.
std::vector<QRect> DamageTracker::differences(const std::vector<Mark>& before, const std::vector<Mark>& now) {
    std::vector<std::pair<std::uint64_t, std::size_t>> places;
    places.reserve(before.size());
    for (const Mark& mark : before)
        places.emplace_back(mark.fingerprint, places.size());
    std::ranges::sort(places);

    std::vector<QRect> damage;
    // The first item of `before` neither paired nor dropped yet. It never goes back, which keeps
    // the pairs in order.
    std::size_t next = 0;
    const auto dropUpTo = [&](std::size_t end) {
        for (; next < end; ++next)
            addDamage(damage, before[next].bounds);
    };
    for (const Mark& mark : now) {
        // Sorting by fingerprint and then place makes this the earliest equal item from `next` on.
        // With A B C before and A C D now, A pairs, C pairs and drops B, and D is new, so B and D
        // are damaged.
        const auto place = std::ranges::lower_bound(places, std::pair(mark.fingerprint, next));
        if (place == places.end() || place->first != mark.fingerprint) {
            addDamage(damage, mark.bounds);
        } else {
            dropUpTo(place->second);
            ++next;
        }
    }
    dropUpTo(before.size());
    return damage;
}

} // namespace runtime
