#pragma once

#include <cmath>

namespace wrapper {

/// Adverts and web pages lie on whole stage units. Halves go upward: -2.5 gives -2.
inline double roundHalfUp(double coordinate) {
    return std::floor(coordinate + 0.5);
}

} // namespace wrapper
