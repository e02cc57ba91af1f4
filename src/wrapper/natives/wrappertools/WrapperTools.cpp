#include "wrapper/natives/wrappertools/WrapperTools.h"

#include "runtime/core/Error.h"
#include "runtime/core/Text.h"
#include "runtime/system/Log.h"
#include "wrapper/natives/OptionalExtension.h"
#include "wrapper/natives/wrappertools/Adler.h"
#include "wrapper/natives/wrappertools/CRC32.h"
#include "wrapper/natives/wrappertools/LocalUniqueId.h"

#include <cstdio>

namespace wrapper {

using namespace runtime;

namespace {

constexpr std::size_t SHORTEST_PACKAGE_ROW = 10;

constexpr std::pair<const char*, const char*> GAME_CIRCLE_EVENTS[] = {
    {"qmGameCircleInitError", "GameCircle Init Error Event: "},
    {"qmGameCircleReady", "GameCircle Ready Event: "},
    {"qmScoreSubmitError", "GameCircle Score Submit Error Event: "},
    {"qmScoreSubmit", "GameCircle Score Submit Event: "},
};

struct Extension : OptionalExtension {
    Extension() : OptionalExtension(WrapperTools::EXTENSION_ID, "WrapperTools") {}

    HandleSet gameCircleListeners;
    Handle statusListener;
};

Extension& extension() {
    return single<Extension>();
}

void announce(std::string_view operation) {
    trace("[WrapperTools] Call " + std::string(operation));
}

void callService(std::string_view operation, const Arguments& arguments = {}) {
    announce(operation);
    extension().tryCall(operation, arguments);
}

double coordinate(std::string_view function) {
    const auto answer = extension().tryCall(function);
    return answer && answer->isNumber() ? answer->toNumber() : -1;
}

std::string hexadecimal(std::uint32_t number) {
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08X", static_cast<unsigned>(number));
    return digits;
}

std::optional<std::vector<std::string>> installedField(std::string PackageInfo::*field) {
    const auto packages = WrapperTools::getInstalledPackages();
    if (!packages)
        return std::nullopt;
    std::vector<std::string> texts;
    for (const PackageInfo& package : *packages)
        texts.push_back(package.*field);
    return texts;
}

} // namespace

std::string WrapperTools::getLocaleCountry() {
    const auto& context = extension().context();
    return context ? context->call("getLocaleCountry").toOptionalText().value_or("") : "";
}

std::string WrapperTools::getDeviceID() {
    const auto answer = extension().tryCall("getAndroidID");
    const std::string id = answer && answer->isText() ? answer->toText() : localUniqueId();
    CRC32 crc;
    crc.writeString(id);
    return hexadecimal(crc.getValue()) + "-" + hexadecimal(Adler::stringChecksum(id));
}

std::string WrapperTools::getAndroidID() {
    trace("getAndroidID has been deprecated, please use getDeviceID instead.");
    return getDeviceID();
}

void WrapperTools::logDebug(std::string_view tag, std::string_view message) {
    extension().tryCall("logDebug", {tag, message});
}

void WrapperTools::logError(std::string_view tag, std::string_view message) {
    extension().tryCall("logError", {tag, message});
}

void WrapperTools::makeToast(std::string_view text) {
    extension().tryCall("makeToast", {text});
}

void WrapperTools::launchNabiStore(std::string_view appId) {
    extension().tryCall("launchNabiStore", {appId});
}

void WrapperTools::initGameCircle() {
    Extension& tools = extension();
    if (!tools.context())
        return;
    tools.gameCircleListeners.clear();
    for (const auto& [type, line] : GAME_CIRCLE_EVENTS) {
        tools.gameCircleListeners += tools.context()->addEventListener(
            type, [line = line](const Event& event) { logDebug("WrapperToolsLib", line + event.toString()); });
    }
    tools.tryCall("initGameCircle");
}

void WrapperTools::submitGameCircleScore(std::string_view scoreboardId, std::int32_t score, std::string_view userData) {
    extension().tryCall("submitGameCircleScore", {scoreboardId, score, userData});
}

void WrapperTools::showGameCircleScoreboard(std::string_view scoreboardId) {
    callService("showGameCircleScoreboard", {scoreboardId});
}

void WrapperTools::setGameCircleAchievementProgress(std::string_view achievementId, double progress) {
    callService("setGameCircleAchievementProgress", {achievementId, progress});
}

void WrapperTools::showGameCircleAchievements() {
    callService("showGameCircleAchievements");
}

void WrapperTools::initVudeduVeduve(std::string_view appId) {
    callService("initVudeduVeduve", {appId});
}

void WrapperTools::initVudeduVeduveInTestMode(std::string_view appId) {
    callService("initVudeduVeduveInTestMode", {appId});
}

void WrapperTools::showVudeduVeduveRewards() {
    callService("showVudeduVeduveRewards");
}

void WrapperTools::showVudeduVeduveShop() {
    callService("showVudeduVeduveShop");
}

void WrapperTools::initChartBoost(std::string_view appId, std::string_view appSignature) {
    if (Extension& tools = extension(); tools.context()) {
        tools.statusListener = tools.context()->addEventListener(
            StatusEvent::STATUS, [](const StatusEvent& status) { logDebug("EVENT", status.code); });
    }
    callService("initChartBoost", {appId, appSignature});
}

void WrapperTools::chartBoostShowInterstitial(std::string_view name) {
    announce("chartBoostShowInterstitial");
    logDebug("WrapperTools", "chartBoostShowInterstitial");
    if (!extension().tryCall("chartBoostShowInterstitial", name.empty() ? Arguments() : Arguments{name}))
        logDebug("WrapperTools", "chartBoostShowInterstitial Error");
}

void WrapperTools::chartBoostShowMoreApps() {
    callService("chartBoostShowMoreApps");
}

void WrapperTools::initMouseEvents() {
    extension().tryCall("initMouseEvents");
}

double WrapperTools::getMouseX() {
    return coordinate("getMouseX");
}

double WrapperTools::getMouseY() {
    return coordinate("getMouseY");
}

std::optional<std::vector<PackageInfo>> WrapperTools::getInstalledPackages() {
    const auto& context = extension().context();
    if (!context)
        return std::nullopt;
    const Value rows = context->call("getInstalledPackages");
    if (!rows.isText())
        throw Error("The list of installed packages is no text", ErrorId::WrongType);
    std::vector<PackageInfo> packages;
    for (const std::string& row : split(rows.toText(), "\n")) {
        if (characterCount(row) >= SHORTEST_PACKAGE_ROW)
            packages.push_back(PackageInfo::parseFromTabbedRow(row));
    }
    return packages;
}

std::optional<std::vector<std::string>> WrapperTools::getInstalledPackageIDs() {
    return installedField(&PackageInfo::packageId);
}

std::optional<std::vector<std::string>> WrapperTools::getInstalledPackageLabels() {
    auto labels = installedField(&PackageInfo::label);
    if (labels)
        std::erase(*labels, "");
    return labels;
}

} // namespace wrapper
