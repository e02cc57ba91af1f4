/*
 * Starts each analytics service whose setting is present and passes events to those that came up.
 * A service pointer is stored only after its setup succeeds, so a non-null pointer means ready,
 * and send() needs no other check. The static methods all go through the single instance, so the
 * first of them to be called also starts the services.
 */
#include "wrapper/qmgamewrapper/tracking/TrackingManager.h"

#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"
#include "wrapper/qmgamewrapper/tracking/Flurry.h"
#include "wrapper/qmgamewrapper/tracking/GoogleAnalytics.h"

namespace wrapper {

using namespace runtime;

TrackingManager& TrackingManager::getInstance() {
    return single<TrackingManager>();
}

void TrackingManager::trackCustomEvent(std::string_view name) {
    const TrackingManager& self = getInstance();
    QMGameWrapper::textDebug("TrackingManager: " + std::string(name));
    self.send(name, {});
}

void TrackingManager::trackCustomEventWithParams(std::string_view name, const Value& params) {
    const TrackingManager& self = getInstance();
    QMGameWrapper::textDebug("TrackingManager:: trackCustomEventWithParams - " + std::string(name));
    self.send(name, params);
}

// Ends Flurry only. Google Analytics gets no call here.
void TrackingManager::endSession() {
    if (const auto& flurry = getInstance().flurry_)
        flurry->endSession();
}

TrackingManager::TrackingManager() {
    startGoogle();
    startFlurry();
}

// Defined here because the header only forward-declares the two services, and unique_ptr needs the
// complete types to delete them.
TrackingManager::~TrackingManager() = default;

void TrackingManager::startGoogle() {
    QMGameWrapper::textDebug("Checking if we should create Google Analytic Tracking");
    const auto trackingId = ALSettings::getSetting("ana");
    if (!trackingId)
        return;
    QMGameWrapper::textDebug("Google-Analytics tracking code was found:");
    QMGameWrapper::textDebug("Checking if its supported.");
    auto google = std::make_unique<GoogleAnalytics>();
    if (!google->isSupported()) {
        QMGameWrapper::textDebug("No supported.  Most likely extension is not enabled.");
        return;
    }
    QMGameWrapper::textDebug("Google-Analytics is supported.  Creating instance and logging GameLaunch.");
    // Sent directly, since send() skips Google until google_ is set below.
    google->sendScreenView(*trackingId, "GameLaunch");
    trackingId_ = *trackingId;
    google_ = std::move(google);
}

void TrackingManager::startFlurry() {
    QMGameWrapper::textDebug("Checking if we should create Flurry Tracking");
    const auto apiKey = ALSettings::getSetting("flr");
    if (!apiKey)
        return;
    try {
        QMGameWrapper::textDebug("Flurry API Key:");
        auto flurry = std::make_unique<Flurry>();
        // Throws when no session can start, which leaves flurry_ null and the service off.
        flurry->startSession(*apiKey);
        QMGameWrapper::textDebug("Flurry init complete.");
        flurry_ = std::move(flurry);
    } catch (const std::exception&) {
        QMGameWrapper::textDebug("Problem setting up flurry.");
    }
}

void TrackingManager::send(std::string_view name, const Value& params) const {
    if (useFlurry() && params.isNothing())
        flurry_->logEvent(name);
    else if (useFlurry())
        flurry_->logEvent(name, params);
    // An event reaches Google as a screen view with its name, and the parameters are dropped.
    if (useGoogle())
        google_->sendScreenView(trackingId_, name);
}

} // namespace wrapper
