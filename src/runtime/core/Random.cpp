/*
 * Draws all helpers' numbers from the application's single generator, so each call advances the
 * same sequence.
 */
#include "runtime/core/Random.h"

#include "runtime/system/Application.h"

namespace runtime {

double Random::next() {
    // SplitMix64; the top 53 bits fill a double's fraction.
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    // The largest result is (2^53 - 1) / 2^53, so 1 never occurs.
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

double randomFraction() {
    return Application::current().random().next();
}

std::size_t randomIndex(std::size_t count) {
    // Needs a positive count: with 6, a fraction of 0.99 gives 5.94, cut to 5.
    return static_cast<std::size_t>(randomFraction() * static_cast<double>(count));
}

double randomBetween(double low, double high) {
    return low + randomFraction() * (high - low);
}

} // namespace runtime
