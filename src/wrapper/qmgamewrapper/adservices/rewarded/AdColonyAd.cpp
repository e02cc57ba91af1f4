/*
 * Offers rewarded videos from a single zone, whose id is read from the settings once. Availability
 * is asked of the SDK each time and not stored. Showing a video returns no result: the outcome
 * arrives later as a status event, which onStatus() reports.
 */
#include "wrapper/qmgamewrapper/adservices/rewarded/AdColonyAd.h"

#include "runtime/core/Text.h"
#include "wrapper/qmgamewrapper/adservices/AdServices.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

namespace wrapper {

using namespace runtime;

AdColonyAd::AdColonyAd()
    : AdNetworkBase("adcolony", Serves::RewardedVideos), zoneId_(ALSettings::getSubSetting("adc", "rewardZone")) {
    ads::log("Creating AdColony Manager");
    if (sdk_.isSupported()) {
        const Value appId = ALSettings::getSubSetting("adc", "appID");
        // Listens before configure(), so that a status sent during it is heard.
        listeners_ += sdk_.onAnyStatus(&onStatus);
        sdk_.configure("1.0", appId, zoneId_);
        ads::log("Adcolony Configure complete.  Using appID:" + appId.toText() + " and zoneID:" + zoneId_.toText());
    }
    registerWithManagers();
}

// Codes without "V4VCReward" are only logged. "V4VCReward|true" splits into two fields and reports
// success; "V4VCReward" alone has no second field and reports failure.
void AdColonyAd::onStatus(const StatusEvent& status) {
    ads::log("AdColony: StatusEvent:" + status.code);
    if (!contains(status.code, "V4VCReward"))
        return;
    const auto fields = split(status.code, "|");
    reportOutcome(fields.size() > 1 && fields[1] == "true");
}

bool AdColonyAd::isRewardedVideoAvailable(const VideoOffer& /*offer*/) {
    const bool available = sdk_.isRewardedVideoAvailable(zoneId_);
    ads::log("AdColony isRewardVideoAvailable:" + Value(available).toText());
    return available;
}

void AdColonyAd::showRewardedVideo() {
    // Asked again, as the video may have gone since the question. Reporting a failure gives the
    // request an outcome although no video starts.
    if (!sdk_.isRewardedVideoAvailable(zoneId_)) {
        ads::log("AdColony reward video not available");
        reportOutcome(false);
        return;
    }
    sdk_.showRewardedVideo(false, zoneId_);
}

} // namespace wrapper
