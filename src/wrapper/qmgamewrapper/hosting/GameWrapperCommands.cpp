/*
 * Answers what the game asks for and sends messages back to it. A command enters through
 * onGameApiEvent(), which runs the matching handler and then tells the signaller; replies leave
 * through notifyGame(). The handlers share the context, which decides how store links are made,
 * and the one house advert with the time of its last interstitial.
 */
#include "runtime/core/Text.h"
#include "runtime/core/time/Clock.h"
#include "wrapper/apis/QMGameDataAPI.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/adservices/IRewardAdManager.h"
#include "wrapper/qmgamewrapper/context/AppContext.h"
#include "wrapper/qmgamewrapper/controllers/AppController.h"
#include "wrapper/qmgamewrapper/device/RateBox.h"
#include "wrapper/qmgamewrapper/gameservices/GameServicesManager.h"
#include "wrapper/qmgamewrapper/gameservices/IGameServicesAPI.h"
#include "wrapper/qmgamewrapper/gameservices/LootsieService.h"
#include "wrapper/qmgamewrapper/hosting/ApiProxy.h"
#include "wrapper/qmgamewrapper/hosting/GameWrapper.h"
#include "wrapper/qmgamewrapper/hosting/LocalLoader.h"
#include "wrapper/qmgamewrapper/promotion/InGameAd.h"
#include "wrapper/qmgamewrapper/promotion/WholeUnits.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

#include <algorithm>

namespace wrapper {

using namespace runtime;

namespace {

/// The least milliseconds between two interstitials that go with house adverts.
constexpr double SYNCED_AD_INTERVAL = 45000;

} // namespace

void GameWrapper::notifyGame(std::string_view event) {
    if (apiProxy)
        apiProxy->notifyGame(event);
}

void GameWrapper::sendPlatformToGame(std::shared_ptr<AppContext> context) {
    // Replaced before the proxy is checked, so the new context stays even when this throws.
    context_ = std::move(context);
    const std::string platform = context_->getPlatformName();
    log(platform);
    if (!apiProxy)
        throw Error("apiProxy is null");
    // Written before the message goes out, so that a game reading the property in its handler
    // finds the new value.
    apiProxy->apiClass->set("platform", platform);
    notifyGame(CMD_SET_PLATFORM);
}

void GameWrapper::onGameApiEvent(const std::string& command, const std::string& gameId, const Arguments& args) {
    struct Command {
        std::string_view name;
        std::function<void()> handle;
    };
    // Built anew for each call, because the handlers capture this call's arguments by reference.
    // They run before the function returns, so the references hold.
    const Command commands[] = {
        {CMD_GAME_READY, [&] { QMGameDataAPI::comboGameLoaded(gameId); }},
        {CMD_LOG, [&] { logFromGame(args[0].toText()); }},
        {CMD_CUSTOM, [&] { onCustomCommand(args[0].toText()); }},
        {CMD_CHANGE_PROFILE, [&] { log("onChangeProfile function"); }},
        {CMD_SHOW_LEADERBOARD,
         [&] {
             log("Show leaderboard command received for stat: " + args.text(0));
             if (gameServicesAPI)
                 gameServicesAPI->displayScoreboard(args.text(0));
         }},
        {CMD_OPEN_APP_PURCHASE_PAGE,
         [&] {
             log(args.text(0));
             onOpenAppPurchasePage(args.text(0));
         }},
        {CMD_SHOW_AD, [&] { showHouseAd(args[0].toInt(), args[1].toInt()); }},
        {CMD_REMOVE_AD, [&] { removeHouseAd(); }},
        {CMD_SHOW_NEXT_AD, [&] { showNextHouseAd(); }},
        {CMD_RECEIVE_STAT,
         [&] {
             // The argument at index 2 is passed over; the type is the fourth one.
             log("Stat Received, Name:" + args.text(0) + " value:" + toText(args[1].toInt()) +
                 " statType:" + args.text(3));
         }},
        {CMD_PAUSE_GAME, [&] { onGamePause(); }},
        {CMD_RESUME_GAME, [&] { onGameResume(); }},
        {CMD_QUIT_GAME,
         [&] {
             // Does not call shutdownGame() itself; the command's name still goes to the signaller
             // below.
             QMGameDataAPI::unloadComboGame();
             log("Game Quit.");
         }},
    };
    if (const auto found = std::ranges::find(commands, command, &Command::name); found != std::end(commands))
        found->handle();
    // Also reached by commands without an entry above, such as CMD_SHOW_MORE_GAMES.
    signaller.dispatch(command);
}

void GameWrapper::onOpenAppPurchasePage(const std::string& packageName) {
    report("open app purchase with:" + packageName);
    if (!context_->useMoreGames) {
        appController_.showMoreGames();
        return;
    }
    // A link known for this very package wins, and only this path records the statistic.
    if (const auto link = context_->findDirectLink(packageName)) {
        QMGameDataAPI::logStat(QMGameDataAPI::STAT_OPEN_APP_PURCHASE_PAGE, packageName);
        QMGameWrapper::textDebug("uri:" + *link);
        context_->openLink(*link);
        return;
    }

    report("Unable to determine link URL when trying to open app purchase page for: " + packageName);
    // NO_LINK means there is no base address to build on, so the request ends with the log entry.
    if (context_->defaultDirectLink == AppContext::NO_LINK)
        return;
    std::string link = context_->defaultDirectLink;
    // AIR puts "air." before an Android app's id. "com.example.game" therefore becomes
    // "air.com.example.game", while a name that already starts with "air." begins with 'a' and is
    // not prefixed twice.
    if (packageName.starts_with('c')) {
        QMGameWrapper::textDebug("Adding air.");
        link += "air.";
    }
    link += packageName;
    QMGameWrapper::textDebug("Trying the default:" + link);
    // The referrer suffix is added only here, so the logged link is without it.
    context_->openLink(link + AppContext::referrerSuffix());
}

void GameWrapper::logFromGame(const std::string& text) {
    QMGameWrapper::textDebug("Log From API:" + text);
    log("API log:" + text);
}

// A name that matches neither request is logged and otherwise ignored.
void GameWrapper::onCustomCommand(const std::string& name) {
    trace("Custom Command:" + name);
    logFromGame("Custom Command:" + name);
    if (name == "show3rdpartyad")
        showAdvertisement("gameEndScreen");
    else if (name == "incrementRateBox" && RateBox::service().isSupported())
        RateBox::service().incrementEventCount();
}

// The game's request is answered with a message of its own, CONTAINER_GAME_PAUSING. The Lootsie
// timer stops before that, and the reward adverts pause after it.
void GameWrapper::onGamePause() {
    if (auto* lootsie = GameServicesManager::findProvider<LootsieService>())
        lootsie->toggleTimer(false);
    notifyGame(CONTAINER_GAME_PAUSING);
    if (const auto& rewards = QMGameWrapper::instance().rewardAdManager)
        rewards->pause();
}

// Undoes onGamePause() step by step, in the same order and not in reverse.
void GameWrapper::onGameResume() {
    if (auto* lootsie = GameServicesManager::findProvider<LootsieService>())
        lootsie->toggleTimer(true);
    notifyGame(CONTAINER_GAME_RESUMED);
    if (const auto& rewards = QMGameWrapper::instance().rewardAdManager)
        rewards->resume();
}

// The interval limits only the interstitial; the house advert is shown on every call.
void GameWrapper::showHouseAd(int x, int y) {
    if (QMGameWrapper::instance().show3rdPartyWithInternal) {
        // lastAdShown_ starts at -50000, so at time 0 the test is 0 > -5000 and the first advert
        // is allowed at once. After one at 100000, the next needs a time above 145000.
        if (elapsedTime() > lastAdShown_ + SYNCED_AD_INTERVAL) {
            showAdvertisement("synced with internall 300x250");
            lastAdShown_ = elapsedTime();
        } else {
            QMGameWrapper::textDebug("Ad already shown within the last 45 seconds.");
        }
    }
    // Only one house advert exists at a time, so the old one is shut down before its successor is
    // made.
    removeHouseAd();
    inGameAd_ = std::make_unique<InGameAd>(stage, context_, ALSettings::applicationId());
    QMGameWrapper::textDebug("showing ad");
    inGameAd_->log = log;
    // The game gives positions relative to itself, while the advert is placed on the stage. With
    // the loader at x = 80 and a requested x of 10, the advert goes to 90. Without a loader the
    // offset is 0.
    const Point origin = gameLoader ? Point{gameLoader->x(), gameLoader->y()} : Point{};
    inGameAd_->loadAndShowAd(toInt(x + roundHalfUp(origin.x)), toInt(y + roundHalfUp(origin.y)));
}

void GameWrapper::showNextHouseAd() {
    // With no advert showing, the command does nothing.
    if (inGameAd_)
        inGameAd_->showNextAd();
}

void GameWrapper::removeHouseAd() {
    // The member is emptied before the advert is shut down, so a repeated call finds nothing to
    // do.
    if (const auto ad = std::exchange(inGameAd_, nullptr))
        ad->shutdownAd();
}

} // namespace wrapper
