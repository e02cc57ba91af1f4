#pragma once

#include <array>

namespace runtime {

/// While it exists, SIGINT and SIGTERM do not end the process but make a file descriptor readable. A second signal of
/// one kind has its usual effect, so a stuck app can still be stopped.
class StopSignals {
public:
    StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    ~StopSignals();

    int descriptor() const { return pipe_[0]; }

private:
    std::array<int, 2> pipe_{-1, -1};
};

} // namespace runtime
