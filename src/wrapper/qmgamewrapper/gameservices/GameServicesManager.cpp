/*
 * Keeps one shared composite and repeats each game-service call to the providers in its list. The
 * composite is made on the first getInstance(), which addProvider() also goes through, so
 * providers can be added at any time. Its own initialize() does nothing, so a provider must be set
 * up by its constructor or by whoever adds it.
 */
#include "wrapper/qmgamewrapper/gameservices/GameServicesManager.h"

#include "runtime/core/ClassDomain.h"

namespace wrapper {

using namespace runtime;

namespace {

struct State {
    std::shared_ptr<GameServicesManager> composite;
};

} // namespace

std::shared_ptr<GameServicesManager> GameServicesManager::REFERENCE() {
    return single<State>().composite;
}

std::shared_ptr<GameServicesManager> GameServicesManager::getInstance() {
    if (!REFERENCE())
        single<State>().composite = std::make_shared<GameServicesManager>();
    return REFERENCE();
}

// The provider must not be null, as the loops below call it unchecked. Duplicates are kept, so one
// added twice hears each call twice.
void GameServicesManager::addProvider(std::shared_ptr<IGameServicesAPI> provider) {
    getInstance()->providers_.push_back(std::move(provider));
}

// Here and in the loops below, a provider must not add another during the call, since growing the
// vector would invalidate the iteration.
void GameServicesManager::openOverlay() {
    for (const auto& provider : providers_)
        provider->openOverlay();
}

void GameServicesManager::displayScoreboard(const std::string& id) {
    for (const auto& provider : providers_)
        provider->displayScoreboard(id);
}

void GameServicesManager::hideScoreboard() {
    for (const auto& provider : providers_)
        provider->hideScoreboard();
}

void GameServicesManager::submitScore(const std::string& id, double score, const std::string& extra) {
    for (const auto& provider : providers_)
        provider->submitScore(id, score, extra);
}

void GameServicesManager::displayAchievements() {
    for (const auto& provider : providers_)
        provider->displayAchievements();
}

void GameServicesManager::grantAchievement(const std::string& id) {
    for (const auto& provider : providers_)
        provider->grantAchievement(id);
}

bool GameServicesManager::hasAchievement(const std::string& id) {
    bool any = false;
    // Unlike ||, |= does not stop at the first yes: answers of no, yes, no give yes with all three
    // asked.
    for (const auto& provider : providers_)
        any |= provider->hasAchievement(id);
    return any;
}

void GameServicesManager::receiveGameState(const std::string& state) {
    for (const auto& provider : providers_)
        provider->receiveGameState(state);
}

bool GameServicesManager::disableAds() {
    bool any = false;
    // Each provider is asked even after a veto, so one that logs or counts in its answer still
    // does so.
    for (const auto& provider : providers_)
        any |= provider->disableAds();
    return any;
}

} // namespace wrapper
