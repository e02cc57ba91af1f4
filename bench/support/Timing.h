#pragma once

#include "bench/support/FigureTable.h"

#include <chrono>
#include <ctime>

namespace bench {

template <class Work>
double wallSecondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Of all this process's threads. Waiting for a core on a busy machine does not count.
template <class Work>
double cpuSecondsFor(Work work) {
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

inline void reportMeanTime(benchmark::State& state, double secondsOfAllIterations) {
    report(state, "CPU, ms", secondsOfAllIterations * 1000 / state.iterations());
}

/// Runs the benchmark's iterations, and reports their mean time.
template <class Work>
void timeEach(benchmark::State& state, Work work) {
    const double seconds = cpuSecondsFor([&] {
        for ([[maybe_unused]] const auto iteration : state)
            work();
    });
    reportMeanTime(state, seconds);
}

/// Times some work and its yardstick in turn, so that the machine's load weighs on both alike. For a benchmark with
/// manual time.
class Comparison {
public:
    explicit Comparison(benchmark::State& state) : state_(state) {}

    template <class Work, class Yardstick>
    void measure(Work work, Yardstick yardstick) {
        yardstick_ += cpuSecondsFor(yardstick);
        const double seconds = cpuSecondsFor(work);
        state_.SetIterationTime(seconds);
        work_ += seconds;
    }

    void reportAgainst(const std::string& yardstick, double limit) const {
        reportMeanTime(state_, work_);
        report(state_, "times " + yardstick, work_ / yardstick_, limit);
    }

private:
    benchmark::State& state_;
    double work_ = 0;
    double yardstick_ = 0;
};

} // namespace bench
