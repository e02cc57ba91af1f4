#pragma once

#include "support/AppTest.h"

#include <chrono>

namespace bench {

/// The tests' application, with the shipped package, outside a test.
class Harness : public support::AppTest {
    void TestBody() override {}
};

template <class Work>
double secondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace bench
