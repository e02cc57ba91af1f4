#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace runtime {

/// The application's source of chance. One seed gives the same numbers on every platform. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    virtual ~Random() = default;

    /// Uniform in [0, 1).
    virtual double next();

private:
    std::uint64_t state_;
};

/// The running application's next number, uniform in [0, 1).
double randomFraction();
/// One of 0 to count - 1, each equally likely.
std::size_t randomIndex(std::size_t count);
double randomBetween(double low, double high);

/// Sattolo's shuffle: each element is swapped with a strictly earlier one, so none keeps its place.
template <class T>
void shuffleIntoCycle(std::vector<T>& list) {
    for (std::size_t index = list.size(); index-- > 1;)
        std::swap(list[index], list[randomIndex(index)]);
}

} // namespace runtime
