#pragma once

#include <string_view>

namespace wrapper {

/// Services of the device's system. Each does nothing when the extension is absent or fails.
class AndroidOS {
public:
    static constexpr char EXTENSION_ID[] = "com.quillmere.android";

    static void launchViewIntent(std::string_view url);
    static void logDebug(std::string_view text);
    static void logError(std::string_view text);
    static void makeToast(std::string_view text);
};

} // namespace wrapper
