/*
 * Asks the AdMob extension for the advertising id and hands the caller one id to use. The listener
 * is set before the request goes out and cancels itself on the first answer; an empty or "limited"
 * answer gives package name, "::" and device id instead.
 */
#include "wrapper/qmgamewrapper/adservices/rewarded/NetworkUserId.h"

#include "wrapper/natives/duid/DUID.h"
#include "wrapper/qmgamewrapper/adservices/AdServices.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/sdk/AdMob.h"

namespace wrapper {

using namespace runtime;

void NetworkUserId::request(const std::string& logName, std::function<void(const std::string&)> onKnown) {
    const auto onAnswer = [this, logName, onKnown = std::move(onKnown)](const StatusEvent& answer) {
        answer_.cancel();
        const bool usable = !answer.level.empty() && answer.level != "limited";
        ads::log(logName + (usable ? " - using Id from Google" : " - hacking Id"));
        onKnown(usable ? answer.level : DUID::getPackageName() + "::" + DUID::getDUID());
    };
    answer_ = AdMob::service().on(AdMob::ADVERTISING_ID, onAnswer);
    AdMob::service().requestAdvertisingId();
}

} // namespace wrapper
