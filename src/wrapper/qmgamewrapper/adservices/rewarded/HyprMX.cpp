/*
 * Keeps a rewarded-video offer ready through the HyprMX extension. The constructor asks for the
 * user id, and its arrival starts the extension, hooks up the events and registers the network.
 * From then on a recheck clears the ready flag and asks for an offer, the answering event sets the
 * flag and starts a timer, and the timer leads to the next recheck. An outcome event is reported
 * first and then brings a recheck of its own.
 */
#include "wrapper/qmgamewrapper/adservices/rewarded/HyprMX.h"

#include "wrapper/qmgamewrapper/adservices/AdServices.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

namespace wrapper {

using namespace runtime;

namespace {

// In milliseconds: 120000 / 60000 gives two minutes, and the long interval comes to ten.
constexpr double RETRY_INTERVAL = 120000;
constexpr double LONG_RETRY_INTERVAL = 600000;

} // namespace

HyprMX::HyprMX()
    : AdNetworkBase("hyprmx", Serves::RewardedVideos),
      retryTimer_(RETRY_INTERVAL, Timer::ENDLESS, [this] { onTimer(); }),
      longRetryTimer_(LONG_RETRY_INTERVAL, Timer::ENDLESS, [this] { onTimer(); }) {
    ads::log("Creating HyprMX Manager");
    ads::log("HyprMX Manager - get the Ad Id");
    userId_.request("HyprMX Manager", [this](const std::string& userId) { initialize(userId); });
}

void HyprMX::initialize(const std::string& userId) {
    const Value distributorId = ALSettings::getSubSetting("hyp", "distributorId");
    const Value propertyId = ALSettings::getSubSetting("hyp", "propertyId");
    // The user id goes in ahead of init, and the listeners are in place before recheck, whose
    // prepare call they answer.
    hyprmxExtension_.overrideUserId(userId);
    hyprmxExtension_.init(distributorId, propertyId);
    listenToExtension();
    ads::log("HyprMX Configure complete.  Using d: " + distributorId.toText() + " p: " + propertyId.toText());
    registerWithManagers();
    initialized_ = true;

    ads::track(eventName("startupCheck"));
    recheck();
    ads::log("HyprMX Manager - init complete");
}

void HyprMX::listenToExtension() {
    using Extension = HyprMXExtension;
    const auto on = [this](std::string_view type, auto listener) {
        listeners_ += hyprmxExtension_.addEventListener(type, listener);
    };
    on(Extension::EVENT_OFFER_AVAILABLE, [this] { onStatus("onOffersAvailable", true); });
    on(Extension::EVENT_NO_OFFERS_AVAILABLE, [this] { onStatus("onNoOffersAvailable", false); });
    on(Extension::EVENT_ERROR, [this] { onStatus("onError", false); });
    on(Extension::EVENT_OFFER_COMPLETED, [this] { onOfferCompleted(); });
    // The loop variable is captured by copy, since it is gone by the time an event arrives.
    for (const char* outcome :
         {Extension::EVENT_NO_CONTENT_AVAILABLE, Extension::EVENT_OFFER_CANCELLED, Extension::EVENT_USER_OPTED_OUT})
        on(outcome, [this, outcome] { onOfferFailed(outcome); });
}

void HyprMX::recheck() {
    ads::trackAndLog(eventName("pollRewardReady"));
    // An earlier offer no longer counts: until a status event answers, the network says that it
    // has no video.
    rewardReady_ = false;
    hyprmxExtension_.prepare();
}

void HyprMX::onTimer() {
    // Both timers are endless, so they are stopped here, and the answer to the recheck starts the
    // one that fits it.
    retryTimer_.stop();
    longRetryTimer_.stop();
    ads::trackAndLog(eventName("recheckFromTimer"));
    recheck();
}

void HyprMX::onStatus(std::string_view word, bool ready) {
    ads::trackAndLog(eventName(word));
    rewardReady_ = ready;
    (ready ? longRetryTimer_ : retryTimer_).start();
}

bool HyprMX::isRewardedVideoAvailable(const VideoOffer& /*offer*/) {
    ads::log("HyprMX isRewardVideoAvailable: " + Value(rewardReady_).toText());
    return rewardReady_;
}

void HyprMX::showRewardedVideo() {
    if (!rewardReady_) {
        ads::log("HyprMX reward video not available");
        ads::track(eventName("showAttemptFail"));
        reportOutcome(false);
        return;
    }
    ads::track(eventName("showingRewardVideo"));
    hyprmxExtension_.show();
}

void HyprMX::onOfferCompleted() {
    ads::track(eventName("rewardComplete"));
    ads::log("HyprMX: Reward successfully completed!");
    reportOutcome(true);
    recheck();
}

void HyprMX::onOfferFailed(const std::string& outcome) {
    ads::track(eventName("rewardFail") + "-" + outcome);
    ads::log("HyprMX: Reward Failed: " + outcome);
    reportOutcome(false);
    recheck();
}

void HyprMX::pause() {
    retryTimer_.stop();
}

void HyprMX::resume() {
    // Before the user id is known the extension has not been started, so a resume must not set off
    // a recheck.
    if (initialized_)
        retryTimer_.start();
}

} // namespace wrapper
