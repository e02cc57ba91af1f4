/*
 * Passes scores and achievements on to GameCircle with the game's ids unchanged. The constructor
 * reads the wanted features from one setting into constant flags, and initialize() turns them into
 * the list with which the client is created. The two status listeners only write to the debug log.
 */
#include "wrapper/qmgamewrapper/gameservices/AmazonGameCircleService.h"

#include "runtime/core/Text.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

namespace wrapper {

using namespace runtime;

namespace {

bool asksFor(std::string_view feature) {
    // A substring search in lower case: "Achievements,Leaderboards" turns on those two and leaves
    // Whispersync off. A missing setting turns on nothing.
    return contains(toLower(ALSettings::getSetting("agc").value_or("")), feature);
}

// The listener keeps the pointer and not a copy of the text, so `heading` must outlive it, as a
// string literal does.
Callback<const StatusEvent&> logUnder(const char* heading) {
    return [heading](const StatusEvent& event) {
        QMGameWrapper::textDebug(heading);
        QMGameWrapper::textDebug(event.toString());
    };
}

} // namespace

AmazonGameCircleService::AmazonGameCircleService()
    : hasAchievements(asksFor("achievements")), hasLeaderboards(asksFor("leaderboards")),
      hasWhispersync(asksFor("whispersync")) {
    initialize();
}

void AmazonGameCircleService::initialize() {
    std::vector<std::string> features;
    if (hasAchievements)
        features.push_back("Achievements");
    if (hasLeaderboards)
        features.push_back("Leaderboards");
    if (hasWhispersync)
        features.push_back("Whispersync");

    QMGameWrapper::textDebug("Creating game circle with features:" + join(features, ","));
    gameCircle_.create(features);
    readyListener_ = gameCircle_.on(GameCircle::SERVICE_READY, logUnder("Gamecircle is ready to be used."));
    notReadyListener_ = gameCircle_.on(GameCircle::SERVICE_NOT_READY, logUnder("Gamecircle NOT READY"));
}

void AmazonGameCircleService::displayScoreboard(const std::string& id) {
    QMGameWrapper::textDebug("Showing Leaderboard:" + id);
    gameCircle_.showLeaderboards();
}

// The score is sent as an integer, and the extra text is not used.
void AmazonGameCircleService::submitScore(const std::string& id, double score, const std::string&) {
    gameCircle_.submitScore(id, toInt(score));
}

void AmazonGameCircleService::displayAchievements() {
    gameCircle_.showAchievements();
}

void AmazonGameCircleService::grantAchievement(const std::string& id) {
    gameCircle_.updateAchievement(id, 100);
}

} // namespace wrapper
