#pragma once

#include "runtime/core/Geometry.h"

// Random points for a particle's first position and velocity, spread evenly over a figure.
namespace runtime::particles {

Point pointOnLine(Point from, Point to);
Point pointInDisc(double radius);
/// The angles are radians from the positive x axis, so -pi/2 is straight up.
Point pointInRingSector(double innerRadius, double outerRadius, double fromAngle, double toAngle);

} // namespace runtime::particles
