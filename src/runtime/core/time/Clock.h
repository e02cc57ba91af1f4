#pragma once

#include <cstdint>

namespace runtime {

/// The application's source of time. All times in the runtime are milliseconds unless a name says seconds.
class Clock {
public:
    virtual ~Clock() = default;

    /// Since the application started; never goes back.
    virtual double elapsed() const = 0;
    /// Since the Unix epoch.
    virtual std::int64_t wallTime() const = 0;
};

/// Clock::elapsed() and Clock::wallTime() of the running application.
double elapsedTime();
std::int64_t wallTime();

} // namespace runtime
