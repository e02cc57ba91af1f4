#pragma once

#include <string>

namespace wrapper {

struct PlatformType {
    enum Code : int {
        NOOK = 0,
        AMAZON = 1,
        DESKTOP = 2,
        SAMSUNG = 3,
        APPWORLD = 4,
        NABI = 5,
        GOOGLEPLAY = 6,
        ARK = 7,
        SNAPPCLOUD = 8,
        IOS = 9,
        MEEP = 10,
        MOBIROO = 11,
        TSTORE = 12,
        SYNAPSY = 13,
        APPEBEE = 14,
        MOBILE8 = 15,
        OPERA = 16,
    };

    /// The name under which servers and per-store files know the platform; "unknown" for a number that is no code.
    static std::string platformToString(int code);
};

} // namespace wrapper
