#pragma once

#include "runtime/core/Random.h"

namespace wrapper {

/// What the wrapper carries of the engine's utilities.
struct Utility {
    /// No element keeps its place.
    template <class T>
    static void shuffleKnuth(std::vector<T>& list) {
        runtime::shuffleIntoCycle(list);
    }
};

} // namespace wrapper
