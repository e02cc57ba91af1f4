#pragma once

#include "runtime/core/events/EventDispatcher.h"
#include "runtime/core/values/Value.h"
#include "runtime/extensions/StatusEvent.h"

#include <memory>
#include <string>
#include <string_view>

namespace runtime {

class NativeExtension;

/// The one bridge to native extensions and outside SDKs: calls by name go in, status events come out.
class ExtensionContext : public EventDispatcher {
public:
    /// Null when this build has no extension of that id, or the extension refuses.
    static std::shared_ptr<ExtensionContext> create(std::string_view extensionId, std::string_view contextType = {});

    ExtensionContext(std::shared_ptr<NativeExtension> extension, std::string_view contextType);

    const std::string& contextType() const { return contextType_; }

    /// Returns at once. Throws an Error for a function that is missing or fails.
    Value call(std::string_view function, const Arguments& arguments = {});

    /// Hears the statuses of one code.
    Handle onStatus(std::string_view code, Callback<const StatusEvent&> listener);

    /// For the native side. The event is dispatched later, never inside the call that caused it.
    void sendStatus(std::string code, std::string level = {}, Value data = {});
    void sendEvent(StatusEvent event);

private:
    std::shared_ptr<NativeExtension> extension_;
    std::string contextType_;
    HandleSet pendingEvents_;
};

using ExtensionContextPtr = std::shared_ptr<ExtensionContext>;

} // namespace runtime
