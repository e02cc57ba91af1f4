#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace e2e {

/// Ends the test, by throwing, when what is awaited does not come. Only a failing test ever uses up the patience.
inline void waitUntil(const std::string& awaited, const std::function<bool()>& hasCome) {
    constexpr std::chrono::seconds PATIENCE{90};
    constexpr std::chrono::milliseconds BETWEEN_LOOKS{25};

    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!hasCome()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("Waited in vain for " + awaited);
        std::this_thread::sleep_for(BETWEEN_LOOKS);
    }
}

} // namespace e2e
