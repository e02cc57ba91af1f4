#pragma once

#include "runtime/core/values/Value.h"

#include <string_view>

namespace wrapper {

/// The service that polls for notifications while the app is closed. All instances share one extension context.
class QMNotifyExtension {
public:
    static constexpr char EXTENSION_ID[] = "com.quillmere.qmnotifyservice";

    /// Makes the context while there is none. Throws an Error when the extension fails to initialise.
    QMNotifyExtension();

    /// Registers the device for a channel of letters, digits and "_". Throws an Error for any other channel, and when
    /// the extension is absent or fails. `context` is the store context's setting, or nothing.
    void checkPollService(std::string_view channel, const runtime::Value& context) const;
};

} // namespace wrapper
