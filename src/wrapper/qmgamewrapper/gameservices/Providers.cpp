/*
 * Goes through a table that pairs a setting's key with a function, and runs the function of each
 * key that is present. The table's order becomes the calling order in the GameServicesManager.
 */
#include "wrapper/qmgamewrapper/gameservices/Providers.h"

#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/gameservices/AmazonGameCircleService.h"
#include "wrapper/qmgamewrapper/gameservices/GameServicesManager.h"
#include "wrapper/qmgamewrapper/gameservices/GooglePlayGameService.h"
#include "wrapper/qmgamewrapper/gameservices/LootsieService.h"
#include "wrapper/qmgamewrapper/gameservices/SessionMService.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

namespace wrapper {

namespace {

template <class Provider>
void add() {
    GameServicesManager::addProvider(std::make_shared<Provider>());
}

// An unsupported SessionMService has no button, which its receiveGameState() uses unchecked, so it
// must not be added. An exception is logged here, so that the entries after it still get their
// turn.
void addSessionM() {
    try {
        if (const auto provider = std::make_shared<SessionMService>(); provider->supported())
            GameServicesManager::addProvider(provider);
    } catch (const std::exception&) {
        QMGameWrapper::textDebug("Error creating SessionMService");
    }
}

/// In the order in which they hear every call.
constexpr std::pair<std::string_view, void (*)()> PROVIDERS[] = {
    {"lts", add<LootsieService>},
    {"sem", addSessionM},
    {"goo", add<GooglePlayGameService>},
    {"agc", add<AmazonGameCircleService>},
};

} // namespace

void addProvidersFromSettings() {
    for (const auto& [key, addProvider] : PROVIDERS) {
        // Only presence counts; the value is left to the provider to read. A second run would add
        // the providers again.
        if (ALSettings::getSetting(key))
            addProvider();
    }
}

} // namespace wrapper
