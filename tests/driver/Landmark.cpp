#include "driver/Landmark.h"

#include <algorithm>
#include <array>

namespace e2e {

using namespace runtime;

namespace {

/// A card's button is a nearly transparent rectangle, which tints the picture below it.
constexpr int CHANNEL_TOLERANCE = 3;

bool alike(Argb first, Argb second) {
    return std::ranges::all_of(std::array{0, 8, 16, 24}, [&](int shift) {
        return std::abs(int(first >> shift & 0xFF) - int(second >> shift & 0xFF)) <= CHANNEL_TOLERANCE;
    });
}

} // namespace

bool Landmark::isIn(const Picture& capturedPatch) const {
    int count = 0;
    for (int y = 0; y < patch.height; ++y) {
        for (int x = 0; x < patch.width; ++x)
            count += alike(capturedPatch.pixel(x, y), picture->pixel(patch.x - origin.x + x, patch.y - origin.y + y));
    }
    return count > patch.width * patch.height / 2;
}

} // namespace e2e
