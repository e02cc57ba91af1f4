/*
 * Handles what a game asks of its surroundings: state reports, scoreboards, scores, achievements
 * and full-screen ads. A state report fans out to the ad, retention, overlay and game services
 * code, and can itself set off an ad or an achievement. The other calls first ask
 * simulateOnDesktop(), which on desktop shows a message overlay in place of the real service. Ad
 * managers and game services may be absent, so each is tested for null before use.
 */
#include "runtime/core/Text.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/adservices/IInterstitialAdManager.h"
#include "wrapper/qmgamewrapper/adservices/managers/RewardAdManagerMirrim.h"
#include "wrapper/qmgamewrapper/context/AppContext.h"
#include "wrapper/qmgamewrapper/gameservices/IGameServicesAPI.h"
#include "wrapper/qmgamewrapper/hosting/GameWrapper.h"
#include "wrapper/qmgamewrapper/overlays/OverlayManager.h"
#include "wrapper/qmgamewrapper/retention/QuickLaunchManager.h"
#include "wrapper/qmgamewrapper/retention/RetentionManager.h"
#include "wrapper/qmgamewrapper/settings/GameConfig.h"

namespace wrapper {

using namespace runtime;

void GameWrapper::reportGameState(const std::string& gameState) {
    const auto& interstitials = QMGameWrapper::instance().interstitialAdManager;
    report("Game state is:" + gameState);
    // The setting is compared as text, so only exactly "true" turns the automatic ad on; "1" does
    // not.
    if (gameState == "main_menu" && GameConfig::getVariable("showAdOnMainMenu") == "true")
        showAdvertisement("main_menu_auto_ad");
    // On "game_end" the interstitial manager hears twice: gameEnd() here, then the general
    // receiveGameState() further down.
    if (gameState == "game_end" && interstitials)
        interstitials->gameEnd();
    // Takes the same route as a game's own call, so on desktop every "level_end" brings up the
    // achievement message.
    if (gameState == "level_end")
        grantAchievement("level_end");

    // Only this kind of reward manager takes game states. The cast gives null both for another
    // kind and for no manager at all, so one test covers both.
    if (auto* connector = dynamic_cast<RewardAdManagerMirrim*>(QMGameWrapper::instance().rewardAdManager.get()))
        connector->reportGameState(gameState);
    RetentionManager::receiveGameState(gameState);
    if (interstitials)
        interstitials->receiveGameState(gameState);
    OverlayManager::checkOverlaysWithGameLocation(gameState);
    QMGameWrapper::textDebug("Checking Quicklaunch Manager");
    QuickLaunchManager::checkOverlaysWithGameLocation(gameState);
    if (gameServicesAPI) {
        QMGameWrapper::textDebug("Passing the game state to GameServices of:" + gameServicesAPI->getName());
        gameServicesAPI->receiveGameState(gameState);
    }
    QMGameWrapper::textDebug("End of receive game state.");
}

void GameWrapper::displayScoreboard(const std::string& scoreboardId) {
    report("DisplayScoreboard: " + scoreboardId);
    const bool simulated = simulateOnDesktop("Display Leaderboard with id:\n" + scoreboardId +
                                             "\n\nThe actual leaderboard system used will vary by environment.");
    if (!simulated && gameServicesAPI)
        gameServicesAPI->displayScoreboard(scoreboardId);
}

void GameWrapper::submitScore(const std::string& scoreboardId, double score, const std::string& extra) {
    const std::string lead = "Submitting score of:" + toText(score) + "\n with leaderboard id:";
    const std::string advice = "If you want to display a leaderboard you must call displayScoreboard";
    // The log and the debug text differ only in their line breaks.
    log(lead + "\n" + scoreboardId + "\n" + advice);
    QMGameWrapper::textDebug(lead + scoreboardId + advice);
    const bool simulated = simulateOnDesktop(lead + scoreboardId + "\n\n " + advice);
    if (!simulated && gameServicesAPI)
        gameServicesAPI->submitScore(scoreboardId, score, extra);
}

void GameWrapper::grantAchievement(const std::string& achievementId) {
    // The cleaned id, not the caller's text, goes to the report, the desktop message and the
    // service.
    const std::string id = removeWhiteSpace(achievementId);
    report("achievement granted:" + id);
    const bool simulated = simulateOnDesktop("Achievement granted with id:\n" + id +
                                             "\n\nThe actual achievement system used will vary by environment.");
    if (!simulated && gameServicesAPI)
        gameServicesAPI->grantAchievement(id);
}

void GameWrapper::showAdvertisement(const std::string& location) {
    QMGameWrapper::textDebug("show advertisement:" + location);
    log("Calling show advertisment with location: " + location);
    const bool simulated = simulateOnDesktop("Full screen ad called with location:\n" + location +
                                             "\n\nThe actual ad system used will change over time. We monitor and "
                                             "adjust to run the best performing networks.");
    // The simulation has already run by now, so on desktop the message appears even when there is
    // no interstitial manager.
    if (const auto& interstitials = QMGameWrapper::instance().interstitialAdManager; interstitials && !simulated)
        interstitials->showAd(location);
}

// True means that the message has taken the place of the real call, and the caller must then leave
// the service alone. On other platforms it does nothing and returns false.
bool GameWrapper::simulateOnDesktop(const std::string& message) {
    if (context_->platform != PlatformType::DESKTOP)
        return false;
    // Set before the overlay check, so that an overlay opened for "message" can read the new text.
    GameConfig::setVariable("testingMessage", message);
    OverlayManager::checkOverlaysWithGameLocation("message");
    return true;
}

} // namespace wrapper
