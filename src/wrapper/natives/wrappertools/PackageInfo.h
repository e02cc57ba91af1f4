#pragma once

#include <string>
#include <string_view>

namespace wrapper {

/// An app that is installed on the device.
struct PackageInfo {
    /// The row is the id, a tab and the label. The label may be missing, and further fields are ignored.
    static PackageInfo parseFromTabbedRow(std::string_view row);

    std::string packageId;
    std::string label;
};

} // namespace wrapper
