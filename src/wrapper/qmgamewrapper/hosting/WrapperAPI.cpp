/*
 * Builds the set of named operations that a game can call. The constructor runs one define
 * function per subject, and each registers small functions that read their arguments by position
 * and forward them to the host, the controller, a static API or the rewarded ad manager. Many of
 * them hold references to the host or the controller, so both must outlive this object and
 * whatever keeps its functions. Optional services are looked up at the time of the call, not at
 * construction, so an operation can be registered before its service exists.
 */
#include "wrapper/qmgamewrapper/hosting/WrapperAPI.h"

#include "runtime/core/Error.h"
#include "runtime/core/Text.h"
#include "runtime/imaging/Picture.h"
#include "runtime/system/Descriptor.h"
#include "wrapper/apis/QMCoinsAPI.h"
#include "wrapper/apis/QMGameDataAPI.h"
#include "wrapper/natives/duid/DUID.h"
#include "wrapper/qmgamewrapper/FileStorage.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/adservices/IRewardAdManager.h"
#include "wrapper/qmgamewrapper/controllers/AppController.h"
#include "wrapper/qmgamewrapper/device/LocalNotifications.h"
#include "wrapper/qmgamewrapper/gameservices/IGameServicesAPI.h"
#include "wrapper/qmgamewrapper/hosting/GameWrapper.h"
#include "wrapper/qmgamewrapper/retention/SharingManager.h"
#include "wrapper/qmgamewrapper/settings/GameConfig.h"
#include "wrapper/qmgamewrapper/tracking/TrackingManager.h"

namespace wrapper {

using namespace runtime;

namespace {

using Args = const Arguments&;

/// Games in the stores still call these, so they stay, without effect.
constexpr const char* RETIRED_OPERATIONS[] = {"initChartBoost", "chartBoostShowMoreApps", "initVudeduVeduve",
                                              "showRewardScreen", "showShopScreen"};

// An empty id is given as "Unknown", both to the game and to the coins login.
std::string getDeviceId() {
    const std::string id = DUID::getDUID();
    return id.empty() ? "Unknown" : id;
}

void coinsInit(const std::string& appId, int gameId) {
    QMCoinsAPI::getCurrencySchemas();
    QMCoinsAPI::loginFromDevice(getDeviceId(), gameId);
    // The app id is captured by copy, because the callback can run after coinsInit() has returned.
    QMCoinsAPI::listeners().onAuth = [appId] { QMCoinsAPI::grantAppInstall(appId); };
}

// Granting and spending take the same arguments, so one adapter serves both and the pointer picks
// the call. Argument 1 is read as a whole number, 0, 2 and 3 as text, and 4 and 5 as callbacks.
Function coinsTransaction(decltype(&QMCoinsAPI::grantCurrency) transaction) {
    return [transaction](Args a) {
        transaction(a.text(0), a[1].toInt(), a.text(2), a.text(3), a[4].function(), a[5].function());
    };
}

void scheduleLocalNotification(double seconds, const std::string& title, const std::string& message) {
    const LocalNotifications& notifications = LocalNotifications::service();
    // Where notifications are not supported the request is dropped without an error, and the game
    // is not told.
    if (!notifications.isSupported())
        return;
    QMGameWrapper::textDebug("GameWrapper: Scheduling notification " + title + " in " + toText(seconds) + " seconds");
    notifications.schedule({.secondsFromNow = seconds, .title = title, .message = message});
}

} // namespace

// The groups share no operation name, so their order does not matter. A new operation needs a name
// that no other group uses.
WrapperAPI::WrapperAPI(GameWrapper& host, AppController& controller) {
    defineGameServices(host);
    defineAdvertising(host, controller);
    defineLookups(host);
    defineServerClients();
    defineRewardedVideo();
    defineOutreach();
}

// The elements of an initializer list live no longer than the call, so each operation is handed to
// defineMethod() here and the list itself must not be kept.
void WrapperAPI::define(Operations operations) {
    for (const auto& [name, operation] : operations)
        defineMethod(name, operation);
}

void WrapperAPI::defineGameServices(GameWrapper& host) {
    // Wraps a member function without arguments as an operation that does nothing while there is
    // no service. The pointer is tested on every call, as the service may come or go after
    // registration.
    const auto ifPresent = [&host](void (IGameServicesAPI::*operation)()) {
        return [&host, operation] {
            if (host.gameServicesAPI)
                (*host.gameServicesAPI.*operation)();
        };
    };
    // Questions have an answer without a service too: usingGameServices and hasAchievement give
    // false, and getGameServicesName gives "none".
    define({
        {"reportGameState", [&host](Args a) { host.reportGameState(a.text(0)); }},
        {"usingGameServices", [&host] { return host.gameServicesAPI != nullptr; }},
        {"getGameServicesName", [&host] { return host.gameServicesAPI ? host.gameServicesAPI->getName() : "none"; }},
        {"displayScoreboard", [&host](Args a) { host.displayScoreboard(a.text(0)); }},
        {"hideScoreboard", ifPresent(&IGameServicesAPI::hideScoreboard)},
        {"submitScore", [&host](Args a) { host.submitScore(a.text(0), a[1].toNumber(), a.text(2)); }},
        {"showAchievements", ifPresent(&IGameServicesAPI::displayAchievements)},
        {"grantAchievement", [&host](Args a) { host.grantAchievement(a.text(0)); }},
        {"hasAchievement",
         [&host](Args a) { return host.gameServicesAPI && host.gameServicesAPI->hasAchievement(a.text(0)); }},
    });
}

void WrapperAPI::defineAdvertising(GameWrapper& host, AppController& controller) {
    // One function stands behind two names, so chartBoostShowInterstitial also goes through the
    // desktop simulation.
    const Function showAdvertisement = [&host](Args a) { host.showAdvertisement(a.text(0)); };
    define({
        {"showAdvertisement", showAdvertisement},
        {"chartBoostShowInterstitial", showAdvertisement},
        {"showMoreVudeduVeduveGames",
         [&controller] { controller.showMoreGames({}, buildSetting("vudeduVeduveSite")); }},
    });
    for (const char* name : RETIRED_OPERATIONS)
        defineMethod(name, [] {});
}

void WrapperAPI::defineLookups(GameWrapper& host) {
    define({
        {"getConfigVariable", [](Args a) { return GameConfig::getVariable(a.text(0)); }},
        {"getFilePath", [](Args a) { return FileStorage::getFilePath(a.text(0)); }},
        {"isPackageInstalled", [&host](Args a) { return host.packages.isPackageInstalled(a.text(0)); }},
        {"addFakePackageId", [&host](Args a) { host.packages.addFakePackageId(a.text(0)); }},
        {"getDeviceId", &getDeviceId},
    });
}

void WrapperAPI::defineServerClients() {
    // The account is read afresh on each call, so the name is "Guest" until a login has succeeded
    // and the account's own name from then on.
    define({
        {"coinsInit", [](Args a) { coinsInit(a.text(0), a[1].toInt()); }},
        {"coinsGetLoggedIn", [] { return QMCoinsAPI::account().loggedIn; }},
        {"coinsGetUsername", [] { return QMCoinsAPI::account().loggedIn ? QMCoinsAPI::account().username : "Guest"; }},
        {"coinsGrant", coinsTransaction(&QMCoinsAPI::grantCurrency)},
        {"coinsSpend", coinsTransaction(&QMCoinsAPI::spendCurrency)},
        {"gamedataSubscribeEmail",
         [](Args a) { QMGameDataAPI::subscribe(a.text(0), a.text(1), a[2].function(), a[3].function()); }},
        {"gamedataLogStat",
         [](Args a) { QMGameDataAPI::logStat(a[0].toInt(), a.text(1), a[2].function(), a[3].function()); }},
    });
}

void WrapperAPI::defineRewardedVideo() {
    using Ads = IRewardAdManager&;
    // Without a manager, a question is answered with false.
    const auto forward = [this](const std::string& name, auto operation) {
        // The name and the operation are captured by copy, since both are locals that end with
        // defineRewardedVideo() while the method lives on.
        defineMethod(name, [name, operation](Args a) {
            QMGameWrapper::textDebug("GameWrapper:" + name);
            // Fetched on every call, so a manager that is set or replaced later is the one used.
            const auto& manager = QMGameWrapper::instance().rewardAdManager;
            // Both branches need the same type, so the fallback is an empty value of whatever the
            // operation returns: bool() is false, and void() is nothing. An operation with a new
            // return type therefore answers with that type's default.
            return manager ? operation(*manager, a) : decltype(operation(*manager, a))();
        });
    };
    forward("requestRewardedVideo", [](Ads ads, Args) { ads.requestRewardedVideo(); });
    // Each of the four texts has "replace" as its fallback.
    forward("isRewardedVideoAvailable", [](Ads ads, Args a) {
        return ads.isRewardedVideoAvailable(a.text(0, "replace"), a.text(1, "replace"), a.text(2, "replace"),
                                            a.text(3, "replace"));
    });
    forward("supplyRewardUI", [](Ads ads, Args a) { ads.supplyRewardUI(a[0].function()); });
    forward("customOptIn", [](Ads ads, Args a) { ads.customOptIn(a[0].toFlag()); });
    forward("listenForCurrencyEvent", [](Ads ads, Args a) { ads.listenForCurrencyEvent(a[0].function()); });
    forward("showCurrencyOffer", [](Ads ads, Args) { ads.showCurrencyOffer(); });
    // The second argument stays optional all the way, so the manager can tell a missing text from
    // an empty one.
    forward("requestRewardedVideoFiltered",
            [](Ads ads, Args a) { ads.requestRewardedVideoFiltered(a.text(0), a[1].toOptionalText()); });
    forward("isRewardedVideoAvailableFiltered",
            [](Ads ads, Args a) { return ads.isRewardedVideoAvailableFiltered(a.text(0), a[1].toOptionalText()); });
    forward("customOptInFiltered",
            [](Ads ads, Args a) { ads.customOptInFiltered(a[0].toFlag(), a[1].toOptionalText()); });
}

void WrapperAPI::defineOutreach() {
    define({
        {"shareImage",
         [](Args a) {
             QMGameWrapper::textDebug("GameWrapper: Sharing Image");
             // Null when the argument does not hold a picture. The check below must come before
             // the dereference, and tells the game of its mistake by throwing.
             const PicturePtr picture = unbox<Picture>(a[0]);
             if (!picture)
                 throw Error("shareImage needs a picture", ErrorId::WrongType);
             SharingManager::shareImage(*picture, a.text(1), a.text(2));
         }},
        {"shareText",
         [](Args a) {
             QMGameWrapper::textDebug("GameWrapper: Sharing Text");
             SharingManager::shareText(a.text(0), a.text(1));
         }},
        {"scheduleLocalNotification", [](Args a) { scheduleLocalNotification(a[0].toNumber(), a.text(1), a.text(2)); }},
        {"logEvent",
         [](Args a) {
             QMGameWrapper::textDebug("GameWrapper::logEvent:: " + a.text(0));
             // The second argument is passed on as it is, without conversion to text.
             TrackingManager::trackCustomEventWithParams(a.text(0), a[1]);
         }},
    });
}

} // namespace wrapper
