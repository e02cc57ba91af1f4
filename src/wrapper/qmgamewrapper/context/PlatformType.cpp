/*
 * Turns a platform code into its name by a table lookup, with the range checked first.
 */
#include "wrapper/qmgamewrapper/context/PlatformType.h"

#include <array>

namespace wrapper {

namespace {

/// By code.
constexpr std::array NAMES{"nook",       "amazon",  "desktop",    "samsung", "appworld", "nabi",
                           "googleplay", "ark",     "snappcloud", "ios",     "meep",     "mobiroo",
                           "tstore",     "synapsy", "appebee",    "mobile8", "opera"};
// Needs one name per code up to OPERA; two names in the wrong order still pass.
static_assert(NAMES.size() == PlatformType::OPERA + 1);

} // namespace

std::string PlatformType::platformToString(int code) {
    return code >= 0 && code < std::ssize(NAMES) ? NAMES[code] : "unknown";
}

} // namespace wrapper
