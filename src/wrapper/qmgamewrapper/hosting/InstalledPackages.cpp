/*
 * Looks up app ids in a list that is read from the device only when checkForPackages is set. While
 * that list is empty, lookups use the internal ids instead.
 */
#include "wrapper/qmgamewrapper/hosting/InstalledPackages.h"

#include "wrapper/natives/wrappertools/WrapperTools.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"

#include <algorithm>
#include <utility>

namespace wrapper {

namespace {

/// One game was published under a misspelt id, while others ask for it by the right one.
constexpr char MISSPELT_ID[] = "air.com.quillmere.dapplehoond";
constexpr char INTENDED_ID[] = "air.com.quillmere.dapplehound";

bool holds(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

std::vector<std::string> readFromDevice() {
    try {
        auto ids = WrapperTools::getInstalledPackageIDs().value_or(std::vector<std::string>());
        // The right id is added beside the misspelt one, so a lookup of either succeeds.
        if (holds(ids, MISSPELT_ID))
            ids.emplace_back(INTENDED_ID);
        return ids;
    } catch (const std::exception&) {
        // A failed read counts as an empty list, which sends currentList() to the internal ids.
        return {};
    }
}

} // namespace

bool InstalledPackages::isPackageInstalled(const std::string& gameId) {
    QMGameWrapper::textDebug("Looking for package:" + gameId);
    const auto& ids = currentList();
    // A lookup of "com.example.game" also matches "air.com.example.game".
    const bool found = holds(ids, gameId) || holds(ids, "air." + gameId);
    QMGameWrapper::textDebug(found ? "found it" : "not found");
    return found;
}

const std::vector<std::string>& InstalledPackages::currentList() {
    // The flag is cleared before the read, so a failed read is not repeated until someone sets the
    // flag again.
    if (std::exchange(checkForPackages, false))
        installedPackages_ = readFromDevice();
    if (!installedPackages_.empty())
        return installedPackages_;
    QMGameWrapper::textDebug("error getting package");
    return internalPackageIds_;
}

} // namespace wrapper
