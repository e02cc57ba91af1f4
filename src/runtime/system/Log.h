#pragma once

#include <string_view>

namespace runtime {

/// One line of the runtime console, which shows only when the app was started with --trace.
void trace(std::string_view text);

/// One entry of the device log, which is always written.
void deviceLog(std::string_view tag, std::string_view text);

} // namespace runtime
