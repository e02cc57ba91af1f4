#pragma once

#include "runtime/system/Log.h"

#include <functional>
#include <string_view>

namespace wrapper {

/// The log that a game's developer reads: the runtime console, unless the test console has taken its place.
struct LogFunction {
    static constexpr int ERROR_LEVEL = 2;

    void operator()(std::string_view text, int level = 0) const { sink(text, level); }

    std::function<void(std::string_view text, int level)> sink = [](std::string_view text, int) {
        runtime::trace(text);
    };
};

} // namespace wrapper
