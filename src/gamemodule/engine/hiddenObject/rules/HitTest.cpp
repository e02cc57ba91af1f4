/*
 * Finds the box closest to a tap by measuring the gap to each one.
 */
#include "gamemodule/engine/hiddenObject/rules/HitTest.h"

#include <algorithm>
#include <cmath>

namespace gamemodule {

using namespace runtime;

namespace {

// Zero inside the box. A tap 3 beside and 4 below it gives 5.
double distance(const Rect& box, Point point) {
    return std::hypot(std::max({box.x - point.x, point.x - box.right(), 0.0}),
                      std::max({box.y - point.y, point.y - box.bottom(), 0.0}));
}

} // namespace

std::optional<std::size_t> nearestBox(std::span<const Rect> boxes, Point tap, double tolerance) {
    std::optional<std::size_t> nearest;
    double best = tolerance;
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        // `best` starts as the tolerance, so a gap of exactly that still counts.
        if (const double gap = distance(boxes[index], tap); gap <= best) {
            nearest = index;
            best = gap;
        }
    }
    return nearest;
}

} // namespace gamemodule
