#pragma once

#include <algorithm>
#include <cmath>

namespace runtime {

inline double finiteOrZero(double number) {
    return std::isfinite(number) ? number : 0;
}

/// std::clamp for numbers from outside: one that is not finite counts as 0.
inline double heldBetween(double number, double low, double high) {
    return std::clamp(finiteOrZero(number), low, high);
}

} // namespace runtime
