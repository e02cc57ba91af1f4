/*
 * Translates the game's ids through a setting and passes scores, leaderboards and achievements to
 * Google Play. initialize() creates the client once, attaches the listeners and starts the
 * sign-in. After that hasClient_ says that a client exists, while supported_ also falls when a
 * sign-in fails. Leaderboard calls check for a signed-out player first and then supported_;
 * achievement calls check only supported_. Score results travel back to the game through the
 * current GameWrapper.
 */
#include "wrapper/qmgamewrapper/gameservices/GooglePlayGameService.h"

#include "runtime/core/Text.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/hosting/GameWrapper.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

namespace wrapper {

using namespace runtime;

namespace {

/// Logs the mapping after `heading`.
GooglePlayGames::Id mapId(const std::string& heading, const std::string& id) {
    // An id without a mapping does not fall back to the game's own; the missing value is logged
    // and handed on.
    const auto mapped = ALSettings::getSubSetting("goo", id);
    QMGameWrapper::textDebug(heading + id + " which maps to:" + Value(mapped).toText() + " on google.");
    return mapped;
}

void notifyGame(std::string_view message) {
    // Without a current wrapper the message is dropped.
    if (GameWrapper* host = GameWrapper::current())
        host->notifyGame(message);
}

} // namespace

GooglePlayGameService::GooglePlayGameService() {
    QMGameWrapper::textDebug("Creating GooglePlay Game Service");
    initialize();
}

void GooglePlayGameService::initialize() {
    // The constructor and every "main_menu" state lead here, and only the first call passes. An
    // unsupported device is therefore not asked again.
    if (std::exchange(initialized_, true))
        return;
    if (!games_.isSupported())
        return QMGameWrapper::textDebug("GooglePlay Service Not Supported");

    QMGameWrapper::textDebug("Initializing Google Game Service");
    games_.create();
    QMGameWrapper::textDebug("Done");
    // Set before signIn(), whose failure listener clears supported_; setting it afterwards could
    // undo that. The listeners are attached first for the same reason, so that no result is
    // missed.
    hasClient_ = supported_ = true;
    listen();
    games_.signIn();
}

void GooglePlayGameService::listen() {
    listeners_ += games_.on(GooglePlayGames::SIGN_IN_SUCCEEDED, [](const StatusEvent&) {
        QMGameWrapper::textDebug("player signed in – ready to use google games services!");
    });
    listeners_ += games_.on(GooglePlayGames::SIGN_IN_FAILED, [this](const StatusEvent&) {
        QMGameWrapper::textDebug("something went wrong signing into GooglePlay Services.");
        // hasClient_ stays true, so a leaderboard call by a signed-out player still tries to sign
        // in.
        supported_ = false;
    });
    listeners_ += games_.on(GooglePlayGames::SCORE_SUBMITTED, [](const StatusEvent&) {
        QMGameWrapper::textDebug("GooglePlayGameServices::onScoreSuccess");
        notifyGame(GameWrapper::CMD_SCORE_SUBMIT_SUCCESS);
    });
    listeners_ += games_.on(GooglePlayGames::SCORE_FAILED, [](const StatusEvent&) {
        QMGameWrapper::textDebug("GooglePlayGameServices::onScoreFailed");
        notifyGame(GameWrapper::CMD_SCORE_SUBMIT_FAILED);
    });
}

bool GooglePlayGameService::supports(const std::string& operation) const {
    if (!supported_)
        QMGameWrapper::textDebug(operation + ", but GooglePlay service is not supported");
    return supported_;
}

void GooglePlayGameService::displayScoreboard(const std::string& id) {
    QMGameWrapper::textDebug("Showing Leaderboard:" + id);
    // Only the sign-in starts here. The leaderboard does not open when it succeeds, so the player
    // has to ask again.
    if (signedOut())
        games_.signIn();
    else if (supports("DisplayScoreboard"))
        games_.showLeaderboard(mapId("Showing leaderboardId of:", id));
}

void GooglePlayGameService::submitScore(const std::string& id, double score, const std::string&) {
    // Mapped ahead of the checks, so the log shows the score and both ids even when the score is
    // not sent.
    const auto leaderboard = mapId("Score of:" + toText(score) + " leaderboardId of:", id);
    if (signedOut()) {
        QMGameWrapper::textDebug("Submit Score, but GooglePlay service not signed in");
        games_.signIn();
    } else if (supports("Submit Score")) {
        games_.submitScore(leaderboard, score);
        QMGameWrapper::textDebug("GooglePlayGameServices:  Score submitted");
    }
}

void GooglePlayGameService::displayAchievements() {
    // Unlike the leaderboard calls, this starts no sign-in.
    if (supports("DisplayAchievements"))
        games_.showAchievements();
}

void GooglePlayGameService::grantAchievement(const std::string& id) {
    if (supports("Grant Achievement"))
        games_.unlockAchievement(mapId("AchievementId of:", id));
}

void GooglePlayGameService::receiveGameState(const std::string& state) {
    if (state == "main_menu")
        initialize();
}

} // namespace wrapper
