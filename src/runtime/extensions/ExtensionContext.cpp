/*
 * Connects callers with a native extension found by its id. Calls go straight through to the
 * extension, while statuses are posted first and reach listeners when the posted call runs. The
 * context shares ownership of its extension, which therefore lives at least as long.
 */
#include "runtime/extensions/ExtensionContext.h"

#include "runtime/core/time/Scheduler.h"
#include "runtime/extensions/NativeExtension.h"
#include "runtime/system/Application.h"

namespace runtime {

ExtensionContextPtr ExtensionContext::create(std::string_view extensionId, std::string_view contextType) {
    const auto extension = Application::current().findExtension(extensionId);
    if (!extension)
        return nullptr;
    // Must be owned by a shared_ptr before openContext runs, or weak_from_this would give the
    // extension an empty pointer.
    const auto context = std::make_shared<ExtensionContext>(extension, contextType);
    return extension->openContext(*context) ? context : nullptr;
}

ExtensionContext::ExtensionContext(std::shared_ptr<NativeExtension> extension, std::string_view contextType)
    : extension_(std::move(extension)), contextType_(contextType) {}

Value ExtensionContext::call(std::string_view function, const Arguments& arguments) {
    return extension_->call(*this, function, arguments);
}

Handle ExtensionContext::onStatus(std::string_view code, Callback<const StatusEvent&> listener) {
    return addEventListener(StatusEvent::STATUS,
                            [code = std::string(code), listener = std::move(listener)](const StatusEvent& status) {
                                if (status.code == code)
                                    listener(status);
                            });
}

void ExtensionContext::sendStatus(std::string code, std::string level, Value data) {
    sendEvent(StatusEvent(StatusEvent::STATUS, std::move(code), std::move(level), std::move(data)));
}

void ExtensionContext::sendEvent(StatusEvent event) {
    // The posted call holds a bare pointer to this context, so its handle is kept in a member.
    pendingEvents_ += post([this, event = std::move(event)]() mutable { dispatchEvent(event); });
}

} // namespace runtime
