/*
 * Turns status codes of the native extension and invocations of the app into events of this
 * object. Both listeners capture the object and are held in sources_, so they end with it.
 */
#include "wrapper/natives/hyprmx/HyprMXExtension.h"

#include "runtime/system/Application.h"
#include "runtime/system/Log.h"

namespace wrapper {

using namespace runtime;

HyprMXExtension::HyprMXExtension() : Sdk(EXTENSION_ID) {
    sources_ += onAnyStatus([this](const StatusEvent& status) {
        const std::string& code = status.code;
        trace("HyprMXExtension::onStatusEvent - " + code);
        // Other codes are traced but not passed on.
        if (code == EVENT_OFFER_AVAILABLE || code == EVENT_NO_OFFERS_AVAILABLE || code == EVENT_ERROR)
            dispatchEvent(Event(code));
    });
    sources_ += Application::current().addEventListener(InvokeEvent::INVOKE, [this](const InvokeEvent& invocation) {
        if (!invocation.arguments.empty())
            dispatchEvent(Event(invocation.arguments.front()));
    });
    trace("HyprMXExtension::contructor v1.3");
}

} // namespace wrapper
