#pragma once

#include "runtime/core/values/Value.h"

#include <cstddef>
#include <string>

namespace wrapper {

/// The extension that knows which store link led to this install. Where it is absent or fails, each question has a
/// fixed answer by which the servers can tell the two cases apart.
class ReferralExtension {
public:
    static constexpr char EXTENSION_ID[] = "com.kvr.extensions.referral";

    /// Reports the install to each destination that has not yet accepted it. Does nothing without the extension.
    static void run(const std::string& context = "unknown");

    static void init();
    static std::string getDeviceID();
    static std::string getPackageName();
    /// Empty or "null" for an install without a tag.
    static std::string getReferralTag();
    /// A map; false without the extension.
    static runtime::Value getReferral();

    /// Off at first.
    static void setLoggingEnabled(bool enabled);
    /// Keeps the parts as one line, joined by blanks.
    static void log(const runtime::Arguments& parts);
    /// Forgets all but the last `truncateTo` lines, and gives those.
    static std::string getLog(std::size_t truncateTo = 100);
};

} // namespace wrapper
