/*
 * Forwards each service to the native function of the same name through one shared extension
 * object. The result of tryCall() is dropped, so callers do not learn whether the call got
 * through.
 */
#include "wrapper/natives/android/AndroidOS.h"

#include "wrapper/natives/OptionalExtension.h"

namespace wrapper {

using namespace runtime;

namespace {

struct Extension : OptionalExtension {
    Extension() : OptionalExtension(AndroidOS::EXTENSION_ID, "OSExtension") {}
};

} // namespace

void AndroidOS::launchViewIntent(std::string_view url) {
    single<Extension>().tryCall("launchViewIntent", {url});
}

void AndroidOS::logDebug(std::string_view text) {
    single<Extension>().tryCall("logDebug", {text});
}

void AndroidOS::logError(std::string_view text) {
    single<Extension>().tryCall("logError", {text});
}

void AndroidOS::makeToast(std::string_view text) {
    single<Extension>().tryCall("makeToast", {text});
}

} // namespace wrapper
