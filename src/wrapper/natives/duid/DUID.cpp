/*
 * Asks one shared extension object for the device and package ids, with textOr() choosing the
 * answer for absence or failure, and passes log parts on to it unchanged.
 */
#include "wrapper/natives/duid/DUID.h"

#include "wrapper/natives/OptionalExtension.h"

namespace wrapper {

using namespace runtime;

namespace {

struct Extension : OptionalExtension {
    Extension() : OptionalExtension(DUID::EXTENSION_ID, "DUIDExtension") {}
};

} // namespace

std::string DUID::getDUID() {
    return single<Extension>().textOr("getDUID", "unknown", "");
}

std::string DUID::getPackageName() {
    return single<Extension>().textOr("getPackageName", "unknown", "");
}

void DUID::logcat(const Arguments& parts) {
    single<Extension>().tryCall("log", parts);
}

} // namespace wrapper
