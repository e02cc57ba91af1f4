#pragma once

#include "wrapper/natives/wrappertools/PackageInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wrapper {

/// The tools extension. Unless its comment says otherwise, an operation does nothing when the extension is absent
/// or fails.
class WrapperTools {
public:
    static constexpr char EXTENSION_ID[] = "com.orvelle.wrappertools";

    /// Empty without the extension; throws an Error when the call fails.
    static std::string getLocaleCountry();
    /// A hash of 17 characters: of the system's device id, else of a hardware address, else of an id made up once.
    static std::string getDeviceID();
    /// The old name of getDeviceID().
    static std::string getAndroidID();

    static void logDebug(std::string_view tag, std::string_view message);
    static void logError(std::string_view tag, std::string_view message);
    static void makeToast(std::string_view text);
    static void launchNabiStore(std::string_view appId);

    static void initGameCircle();
    static void submitGameCircleScore(std::string_view scoreboardId, std::int32_t score, std::string_view userData);
    static void showGameCircleScoreboard(std::string_view scoreboardId);
    static void setGameCircleAchievementProgress(std::string_view achievementId, double progress);
    static void showGameCircleAchievements();

    static void initVudeduVeduve(std::string_view appId);
    static void initVudeduVeduveInTestMode(std::string_view appId);
    static void showVudeduVeduveRewards();
    static void showVudeduVeduveShop();

    static void initChartBoost(std::string_view appId, std::string_view appSignature);
    static void chartBoostShowInterstitial(std::string_view name = {});
    static void chartBoostShowMoreApps();

    static void initMouseEvents();
    /// -1 when the extension is absent or fails.
    static double getMouseX();
    static double getMouseY();

    /// Each asks the device anew. Nothing without the extension; throws an Error when the call fails.
    static std::optional<std::vector<PackageInfo>> getInstalledPackages();
    static std::optional<std::vector<std::string>> getInstalledPackageIDs();
    /// Leaves out the packages that have no label.
    static std::optional<std::vector<std::string>> getInstalledPackageLabels();
};

} // namespace wrapper
