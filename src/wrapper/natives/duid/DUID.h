#pragma once

#include "runtime/core/values/Value.h"

#include <string>

namespace wrapper {

/// Who this device and this app are. Each answer is "unknown" without the extension, and empty when its call fails.
class DUID {
public:
    static constexpr char EXTENSION_ID[] = "com.kvr.duid";

    static std::string getDUID();
    static std::string getPackageName();
    /// One line in the device log.
    static void logcat(const runtime::Arguments& parts);
};

} // namespace wrapper
