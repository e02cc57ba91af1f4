/*
 * Puts free functions in front of the app object, the tracking manager and the game host. The
 * managers are looked up afresh at each call, so they can be reached as soon as start-up has set
 * them.
 */
#include "wrapper/qmgamewrapper/adservices/AdServices.h"

#include "runtime/core/Error.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/hosting/GameWrapper.h"
#include "wrapper/qmgamewrapper/tracking/TrackingManager.h"

namespace wrapper::ads {

namespace {

// Turns a null pointer into an Error, so callers can use the reference without a check of their
// own.
template <class Manager>
Manager& existing(const std::shared_ptr<Manager>& manager) {
    if (!manager)
        throw runtime::Error("The ad manager is missing", runtime::ErrorId::NotFound);
    return *manager;
}

} // namespace

IInterstitialAdManager& interstitialManager() {
    return existing(QMGameWrapper::instance().interstitialAdManager);
}

IRewardAdManager& rewardManager() {
    return existing(QMGameWrapper::instance().rewardAdManager);
}

void log(std::string_view text) {
    QMGameWrapper::textDebug(text);
}

void track(std::string_view event) {
    TrackingManager::trackCustomEvent(event);
}

void trackAndLog(std::string_view event) {
    track(event);
    log(event);
}

void notifyGame(std::string_view message) {
    if (GameWrapper* host = GameWrapper::current())
        host->notifyGame(message);
}

} // namespace wrapper::ads
