/*
 * Serves rewarded videos through the Supersonic SDK. The constructor starts the SDK and asks for
 * the user id; with that id, initialize sets up rewarded videos, hooks up the events and registers
 * the network. Offer and error events then set the ready flag, which availability questions and
 * shows read. The outcome of a video comes from the credited and closed events, which share a flag
 * so that the close after a credit reports nothing more.
 */
#include "wrapper/qmgamewrapper/adservices/rewarded/SupersonicAd.h"

#include "runtime/core/Text.h"
#include "wrapper/qmgamewrapper/adservices/AdServices.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

#include <utility>

namespace wrapper {

using namespace runtime;

SupersonicAd::SupersonicAd()
    : AdNetworkBase("supersonic", Serves::RewardedVideos),
      applicationKey_(ALSettings::getSubSetting("ssa", "applicationKey")) {
    ads::log("Creating Supersonic Manager");
    sdk_.initialize();
    ads::log("Supersonic Manager(" + applicationKey_.toText() + ") - get the Ad Id");
    userId_.request("Supersonic Manager", [this](const std::string& userId) { initialize(userId); });
}

void SupersonicAd::initialize(const std::string& userId) {
    ads::log("Supersonic Init - " + applicationKey_.toText() + " / " + userId);
    sdk_.initRewardedVideo(applicationKey_, userId);
    listeners_ += sdk_.on(Supersonic::INIT_SUCCESS,
                          [this](const StatusEvent& event) { onOfferCount(event.data["adUnits"].toNumber()); });
    listeners_ += sdk_.on(Supersonic::INIT_FAIL, [this](const StatusEvent& event) { onInitFail(event.level); });
    // Running out of offers is handled as a count of zero, which takes the ready flag down.
    listeners_ += sdk_.on(Supersonic::NO_MORE_OFFERS, [this](const StatusEvent&) { onOfferCount(0); });
    listeners_ += sdk_.on(Supersonic::AD_CREDITED, [this](const StatusEvent& event) { onAdCredited(event.level); });
    listeners_ += sdk_.on(Supersonic::AD_CLOSED, [this](const StatusEvent&) { onAdClosed(); });
    registerWithManagers();
}

void SupersonicAd::onOfferCount(double count) {
    rewardReady_ = count > 0;
    ads::trackAndLog(eventName(rewardReady_ ? "onOffersAvailable" : "onNoOffersAvailable"));
    if (rewardReady_)
        ads::log("offerCount-" + toText(count));
}

void SupersonicAd::onInitFail(const std::string& message) {
    ads::trackAndLog(eventName("onError"));
    ads::trackAndLog("errorDetails-" + message);
    rewardReady_ = false;
}

void SupersonicAd::showRewardedVideo() {
    // An attempt without an offer still reports a failure, so that it does not end without an
    // outcome.
    if (!rewardReady_) {
        ads::trackAndLog(eventName("showAttemptFail"));
        reportOutcome(false);
        return;
    }
    ads::track(eventName("showingRewardVideo"));
    sdk_.showRewardedVideo();
}

void SupersonicAd::onAdCredited(const std::string& message) {
    ads::track(eventName("rewardComplete"));
    ads::log(eventName("rewardComplete") + " (" + message + ")");
    reportOutcome(true);
    bCompleted_ = true;
}

void SupersonicAd::onAdClosed() {
    // Credited and then closed reports one success, and a close alone one failure. The exchange
    // also clears the flag, so the next video starts without it.
    if (std::exchange(bCompleted_, false))
        return;
    ads::trackAndLog(eventName("rewardFail"));
    reportOutcome(false);
}

} // namespace wrapper
