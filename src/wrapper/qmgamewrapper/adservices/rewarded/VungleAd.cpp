/*
 * Serves interstitials and rewarded videos through the Vungle SDK. Both kinds ask the same
 * availability question and end in the same viewed event, so a flag set by showRewardedVideo and
 * cleared by showAd tells them apart. When the event arrives with the flag up, the share of the
 * video that was watched decides the outcome; with the flag down it is only logged. An
 * interstitial that is not available goes to the backup, a rewarded video to a reported failure.
 */
#include "wrapper/qmgamewrapper/adservices/rewarded/VungleAd.h"

#include "runtime/core/Text.h"
#include "wrapper/qmgamewrapper/adservices/AdServices.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

#include <utility>

namespace wrapper {

using namespace runtime;

namespace {

/// The reward needs more than this share of the video.
constexpr double WATCHED_SHARE = 0.9;

} // namespace

VungleAd::VungleAd() : AdNetworkBase("vungle", Serves::Both) {
    if (sdk_.isSupported()) {
        const std::string appId = ALSettings::getSetting("vun").value_or("");
        ads::log("Vungle Initialized:" + appId);
        sdk_.create({Value(appId)});
        sdk_.setIncentivizedBackButtonEnabled(true);
    } else {
        ads::log("Vungle is not supported.");
    }
    listeners_ += sdk_.on(Vungle::AD_FINISHED, [](const StatusEvent& event) {
        ads::log("Vungle on Ad Finished:" + event.data["productSheet"].toText());
    });
    listeners_ += sdk_.on(Vungle::AD_STARTED, [](const StatusEvent&) { ads::log("Vungle onAdStarted"); });
    listeners_ += sdk_.on(Vungle::AD_VIEWED, [this](const StatusEvent& event) {
        onAdViewed(event.data["watched"].toNumber(), event.data["length"].toNumber());
    });
    registerWithManagers();
}

void VungleAd::showAd(const std::string& location) {
    AdNetworkBase::showAd(location);
    // Cleared before the availability check, so that a flag left from a rewarded video cannot make
    // this interstitial report an outcome.
    showingRewardedVideo_ = false;
    if (!sdk_.isAdAvailable()) {
        ads::log("No Ad available from Vungle.  Showing backup.");
        showBackupAd();
        return;
    }
    ads::log("Displaying interstitial ad...");
    sdk_.displayAd();
}

bool VungleAd::isRewardedVideoAvailable(const VideoOffer& /*offer*/) {
    const bool available = sdk_.isAdAvailable();
    ads::log("Vungle isRewardVideoAvailable:" + Value(available).toText());
    return available;
}

void VungleAd::showRewardedVideo() {
    showingRewardedVideo_ = sdk_.isAdAvailable();
    if (!showingRewardedVideo_) {
        ads::log("No rewarded videos are available.");
        reportOutcome(false);
        return;
    }
    ads::log("Calling rewarded vungle video");
    sdk_.displayIncentivizedAd("", true);
}

void VungleAd::onAdViewed(double watched, double length) {
    ads::log("Vungle Ad Complete.  Was it rewarded:" + Value(showingRewardedVideo_).toText());
    // Taking the flag down here keeps a repeated viewed event from reporting twice.
    if (!std::exchange(showingRewardedVideo_, false))
        return;
    ads::log("Watched:" + toText(watched));
    ads::log("Length:" + toText(length));
    ads::log("watched " + toText(watched) + " of " + toText(length) + " second video.");
    // Of a 30 second video, 27 seconds give exactly 0.9 and no reward, while 28 give about 0.93
    // and the reward. A length of zero is caught before the division and counts as a failure.
    const bool rewarded = length > 0 && watched / length > WATCHED_SHARE;
    ads::log(rewarded ? "reward success" : "reward fail");
    reportOutcome(rewarded);
}

} // namespace wrapper
