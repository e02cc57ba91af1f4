#pragma once

#include <string>
#include <vector>

namespace runtime {

struct NetworkInterface {
    std::string name;
    /// "00:1B:44:11:3A:B7"
    std::string hardwareAddress;
    bool active = false;
    /// True for an alias or sub-interface of another.
    bool hasParent = false;
};

/// The machine's interfaces in the system's order, without the loopback one.
std::vector<NetworkInterface> systemNetworkInterfaces();

} // namespace runtime
