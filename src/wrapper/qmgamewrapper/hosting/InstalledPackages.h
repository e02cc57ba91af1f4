#pragma once

#include <string>
#include <vector>

namespace wrapper {

/// Which apps the device has. Asking the device is slow, so its list is kept until the app has been in the background.
class InstalledPackages {
public:
    /// Also true for the id with "air." before it.
    bool isPackageInstalled(const std::string& gameId);
    /// Counts as installed wherever the device gives no list.
    void addFakePackageId(std::string packageId) { internalPackageIds_.push_back(std::move(packageId)); }

    /// The next lookup asks the device.
    bool checkForPackages = true;

private:
    const std::vector<std::string>& currentList();

    std::vector<std::string> installedPackages_;
    std::vector<std::string> internalPackageIds_{"empty"};
};

} // namespace wrapper
