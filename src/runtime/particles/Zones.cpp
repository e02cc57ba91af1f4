/*
 * Draws uniform random numbers and maps them onto the figure; a disc is a ring sector without a
 * hole that goes full circle.
 */
#include "runtime/particles/Zones.h"

#include "runtime/core/Random.h"

#include <cmath>
#include <numbers>

namespace runtime::particles {

Point pointOnLine(Point from, Point to) {
    const double share = randomFraction();
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

Point pointInDisc(double radius) {
    return pointInRingSector(0, radius, 0, 2 * std::numbers::pi);
}

Point pointInRingSector(double innerRadius, double outerRadius, double fromAngle, double toAngle) {
    // Area grows with the square of the radius. Drawing the radius itself would crowd the centre.
    const double radius = std::sqrt(randomBetween(innerRadius * innerRadius, outerRadius * outerRadius));
    const double angle = randomBetween(fromAngle, toAngle);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

} // namespace runtime::particles
