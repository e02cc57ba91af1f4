#include "wrapper/natives/qmnotifyservice/QMNotifyExtension.h"

#include "runtime/core/Error.h"
#include "runtime/system/Log.h"
#include "wrapper/natives/OptionalExtension.h"

#include <algorithm>

namespace wrapper {

using namespace runtime;

namespace {

struct State {
    ExtensionContextPtr context;
};

bool isChannelCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

QMNotifyExtension::QMNotifyExtension() {
    trace("in QMNotifyExtension Constructor");
    ExtensionContextPtr& context = single<State>().context;
    if (context)
        return;
    trace("Creating extension context.");
    context = OptionalExtension(EXTENSION_ID, "QMNotifyExtension").context();
    if (context)
        context->call("initExtension");
    else
        trace("Failed to create extension context.");
}

void QMNotifyExtension::checkPollService(std::string_view channel, const Value& context) const {
    if (!std::ranges::all_of(channel, isChannelCharacter))
        throw Error("Channel must be alphanumeric, no spaces, periods, symbols, etc.", ErrorId::InvalidArgument);
    const ExtensionContextPtr& extension = single<State>().context;
    if (!extension)
        throw Error("The notification extension is not part of this build", ErrorId::Native);
    extension->call("checkPollService", {channel, context});
}

} // namespace wrapper
