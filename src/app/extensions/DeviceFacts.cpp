/*
 * Finds the device id in a local store, making it when there is none, and the country in the
 * locale's environment variables.
 */
#include "app/extensions/DeviceFacts.h"

#include "runtime/storage/LocalStore.h"

#include <cstdlib>
#include <random>

namespace app {

using namespace runtime;

namespace {

constexpr char STORE_NAME[] = ".device";
constexpr char ID_KEY[] = "id";
constexpr std::size_t ID_LENGTH = 32;

std::string randomId() {
    // The coins server logs a device in by its id alone, so the application's predictable chance will not do.
    std::random_device source;
    std::string id;
    while (id.size() < ID_LENGTH)
        id += "0123456789abcdef"[source() % 16];
    return id;
}

// LC_ALL overrides the others and LANG is the fallback, as POSIX orders them. A variable set to
// nothing counts as unset.
std::string_view localeName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    return {};
}

} // namespace

std::string installId() {
    const auto store = LocalStore::open(STORE_NAME);
    // A stored value that is not text, or is empty, is replaced by a new id.
    if (const Value id = store->get(ID_KEY); !id.isText() || id == "") {
        store->set(ID_KEY, randomId());
        store->flush();
    }
    return store->get(ID_KEY).toText();
}

std::string localeCountry() {
    // language[_country][.codeset][@modifier]
    std::string_view name = localeName();
    // "sr_RS@latin" becomes "sr_RS" and then "RS"; "C.UTF-8" becomes "C", which has no country.
    name = name.substr(0, name.find_first_of(".@"));
    const auto separator = name.find('_');
    return separator == std::string_view::npos ? "" : std::string(name.substr(separator + 1));
}

} // namespace app
