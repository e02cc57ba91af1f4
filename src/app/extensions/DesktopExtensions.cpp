/*
 * Builds the native extensions from small functions, under the ids that the wrapper's classes
 * declare. Each extension is a table from function name to function, in which a call is looked up
 * when it comes. Names may share a function: both device ids are the same install id, and debug
 * and error messages take the same path to the device log.
 */
#include "app/extensions/DesktopExtensions.h"

#include "app/extensions/DeviceFacts.h"
#include "app/extensions/TableExtension.h"
#include "runtime/core/Text.h"
#include "runtime/system/Log.h"
#include "wrapper/natives/android/AndroidOS.h"
#include "wrapper/natives/duid/DUID.h"
#include "wrapper/natives/wrappertools/WrapperTools.h"

namespace app {

using namespace runtime;

namespace {

Value deviceId(const Arguments&) {
    return installId();
}

Value packageName(const Arguments&) {
    return Application::current().descriptor().id;
}

Value country(const Arguments&) {
    return localeCountry();
}

Value viewIntent(const Arguments& arguments) {
    Application::current().openLink(arguments.text(0));
    return {};
}

// The caller supplies the tag as the first argument, whereas under logUnder all arguments belong
// to the message.
Value logTagAndMessage(const Arguments& arguments) {
    deviceLog(arguments.text(0), arguments.text(1));
    return {};
}

// Fixes the tag in the returned function, which owns it because it outlives this call. The
// arguments "a" and "b" are logged as "a b".
TableExtension::Native logUnder(std::string tag) {
    return [tag = std::move(tag)](const Arguments& parts) {
        std::vector<std::string> texts;
        for (const Value& part : parts.values())
            texts.push_back(part.toText());
        deviceLog(tag, join(texts, " "));
        return Value();
    };
}

std::shared_ptr<NativeExtension> extensionOf(TableExtension::Functions functions) {
    return std::make_shared<TableExtension>(std::move(functions));
}

} // namespace

ExtensionMap desktopExtensions() {
    ExtensionMap extensions;
    extensions[wrapper::DUID::EXTENSION_ID] = extensionOf({
        {"getDUID", deviceId},
        {"getPackageName", packageName},
        {"log", logUnder("DUID")},
    });
    extensions[wrapper::WrapperTools::EXTENSION_ID] = extensionOf({
        {"getAndroidID", deviceId},
        {"getLocaleCountry", country},
        {"logDebug", logTagAndMessage},
        {"logError", logTagAndMessage},
    });
    extensions[wrapper::AndroidOS::EXTENSION_ID] = extensionOf({
        {"launchViewIntent", viewIntent},
        {"logDebug", logUnder("AndroidOS")},
        {"logError", logUnder("AndroidOS")},
    });
    return extensions;
}

} // namespace app
