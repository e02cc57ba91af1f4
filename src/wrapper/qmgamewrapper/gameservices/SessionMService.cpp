/*
 * Connects the game to SessionM: it logs the game's actions, presents earned achievements and can
 * veto ads. On an unsupported device the constructor stops before it makes the button, the session
 * or the listeners, so supported() has to be checked before the object is used as a provider. Game
 * states drive the button and the main-menu greeting, and grantAchievement() drives rewards during
 * play. User actions come back through the listeners and keep rewardsClosed_, the count of rewards
 * closed without a claim.
 */
#include "wrapper/qmgamewrapper/gameservices/SessionMService.h"

#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/adservices/IInterstitialAdManager.h"
#include "wrapper/qmgamewrapper/gameservices/StoreButton.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

namespace wrapper {

using namespace runtime;

namespace {

void log(const std::string& line) {
    QMGameWrapper::textDebug("SessionM: " + line);
}

} // namespace

SessionMService::SessionMService() {
    log("Checking for support.");
    if (!sessionM_.isSupported()) {
        log(" is not supported on this platform!");
        return;
    }
    button_ = std::make_shared<StoreButton>("storeButton", [this] { openPortal(); });
    sessionM_.startSession(ALSettings::getSetting("sem").value_or(""));
    log("Supported, using version: " + sessionM_.getVersion());
    listen();
}

void SessionMService::listen() {
    // Unwraps the event so that the listeners below see only its data. The inner lambda copies
    // `listener`, because the parameter is gone by the time an event arrives.
    const auto on = [this](const char* code, auto listener) {
        listeners_ += sessionM_.on(code, [listener](const StatusEvent& event) { listener(event.data); });
    };
    on(SessionM::SESSION_STATE_CHANGED,
       [](const Value& data) { log("Session state updated: " + data["state"].toText()); });
    on(SessionM::USER_UPDATED, [](const Value& user) {
        log("User updated: " + user["pointBalance"].toText() + " mPOINTS, " +
            user["unclaimedAchievementCount"].toText() + " unclaimed achievement(s)");
    });
    on(SessionM::UNCLAIMED_ACHIEVEMENT,
       [](const Value& data) { log("Unclaimed achievement: " + data["name"].toText()); });
    on(SessionM::ACTIVITY_DISMISSED, [](const Value&) { log("Activity dismissed"); });
    on(SessionM::ACTIVITY_PRESENTED, [](const Value&) { log("Activity presented"); });
    on(SessionM::ACTIVITY_UNAVAILABLE, [](const Value&) { log("Activity unavailable"); });
    on(SessionM::USER_ACTION, [this](const Value& action) { onUserAction(action["type"]); });
}

void SessionMService::onUserAction(const Value& type) {
    log("User action: " + type.toText());
    // Counts dismissals since the last claim: dismissed, dismissed, engaged gives 1, 2, 0. Other
    // action types are only logged.
    if (type == "ACHIEVEMENT_DISMISSED") {
        ++rewardsClosed_;
        log("User closed achievement without claiming it.");
        log("Skipped rewards:" + std::to_string(rewardsClosed_));
    } else if (type == "ACHIEVEMENT_ENGAGED") {
        log("User claimed achievement.  Ressetting close count.");
        rewardsClosed_ = 0;
    }
}

void SessionMService::openPortal() {
    button_->setBadge(0);
    // Opening the portal resets the count just as a claim does.
    rewardsClosed_ = 0;
    sessionM_.presentActivity("PORTAL");
}

void SessionMService::receiveGameState(const std::string& state) {
    log("received game state: " + state);
    if (state == "main_menu")
        greetMainMenu();
    else
        button_->removeFromParent();
}

// Shows an achievement or an ad, not both. The count feeds the badge and the log, while the choice
// rests on getUnclaimedAchievement(). playerIgnoresRewards() is not asked here, so the main menu
// still presents rewards that are held back during play.
void SessionMService::greetMainMenu() {
    const int unclaimed = sessionM_.unclaimedAchievementCount();
    button_->setBadge(unclaimed);
    button_->show();
    log("user has unclaimed achievements:" + std::to_string(unclaimed));

    if (!sessionM_.getUnclaimedAchievement().isNothing()) {
        log("Found " + std::to_string(unclaimed) + " unclaimed achievements.");
        sessionM_.presentActivity("ACHIEVEMENT");
        return;
    }
    log("No unclaimed achievements. Showing an ad instead.");
    // Without an interstitial manager nothing is shown.
    if (const auto& ads = QMGameWrapper::instance().interstitialAdManager)
        ads->showAd("main_menu", true);
}

void SessionMService::grantAchievement(const std::string& id) {
    // This id is dropped before logAction(), so SessionM never hears of it from here.
    if (id == "levelCompleted")
        return;
    QMGameWrapper::textDebug("SessionM logging action:" + id);
    sessionM_.logAction(id);

    // Read after the action has been logged. Whatever is unclaimed gets presented, even if another
    // action earned it, which is why the log names the achievement's own action.
    const Value achievement = sessionM_.getUnclaimedAchievement();
    if (achievement.isNothing())
        return log("No unclaimed achievements.");
    log("Found unclaimed achievement. Action:" + achievement["action"].toText() +
        " isCustom:" + achievement["isCustom"].toText() + " message:" + achievement["message"].toText());
    // The action above is logged either way; only the presentation is held back.
    if (playerIgnoresRewards())
        return log("The user isn't claiming rewards so we will stop showing during game play.");
    log("Presenting rewards to player.");
    sessionM_.presentActivity("ACHIEVEMENT");
}

bool SessionMService::disableAds() {
    // The veto needs all three: support, a player who still takes rewards, and a badge to show.
    // Support comes first, so the badge is not queried on a device without SessionM.
    if (!supported() || playerIgnoresRewards() || !sessionM_.shouldShowBadge())
        return false;
    log("is telling game to skip the ad");
    return true;
}

} // namespace wrapper
