#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace e2e {

/// Ends the test, by throwing, when what is awaited does not come. Only a failing test ever uses up the patience.
inline void waitUntil(const std::string& awaited, const std::function<bool()>& hasCome,
                      std::chrono::milliseconds betweenLooks = std::chrono::milliseconds(25)) {
    constexpr std::chrono::seconds PATIENCE{90};

    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!hasCome()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("Waited in vain for " + awaited);
        std::this_thread::sleep_for(betweenLooks);
    }
}

} // namespace e2e
