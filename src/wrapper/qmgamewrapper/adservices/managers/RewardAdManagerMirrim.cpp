/*
 * Answers the game's questions about rewarded videos from flags that the connector's events keep
 * up to date, and leaves the showing to the connector. A question or a filtered request stores the
 * video type, and currentKind() turns it into a row of KINDS, whose member pointers pick the
 * connector's methods. request() then either shows the ad at once or has the game ask the player,
 * whose answer comes back through customOptIn() or customOptInFiltered(). The connector's events
 * for grant, dismissal and failure become the messages that tell the game how it went.
 */
#include "wrapper/qmgamewrapper/adservices/managers/RewardAdManagerMirrim.h"

#include "wrapper/natives/mirrim/Mirrim.h"
#include "wrapper/natives/mirrim/MirrimEvent.h"
#include "wrapper/qmgamewrapper/adservices/AdServices.h"
#include "wrapper/qmgamewrapper/adservices/managers/InterstitialAdManagerMirrim.h"
#include "wrapper/qmgamewrapper/hosting/ContainerProtocol.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

#include <algorithm>
#include <cstdlib>

namespace wrapper {

using namespace runtime;

namespace {

using Text = Mirrim::Text;

// Filter names of the neutral ads. readyFlag() keeps this one apart from any other, and
// withDefault() puts it in where a standard request has no filter.
constexpr char FIRST_NEUTRAL[] = "firstNeutral";
constexpr char SECOND_NEUTRAL[] = "secondNeutral";

// An empty result compares unequal to "true", so a flag that is not set counts as off.
Text setting(std::string_view name) {
    return ALSettings::getSubSetting("kvr", name);
}

// Keeps the parts of a tracking name in place when one is missing: type "help" without a filter
// gives "help-null".
std::string orNull(const Text& text) {
    return text.value_or("null");
}

void logStep(const std::string& text) {
    ads::log("RewardAdManagerMirrim::" + text);
}

} // namespace

// One row for each video type, so that requests, showing and events are written once for all
// three. The member pointers are applied to connector_, except readyFlag, which is applied to the
// manager.
struct RewardAdManagerMirrim::AdKind {
    std::string_view videoType;
    std::string_view tag;
    const char* trackingWord;
    // Differs from trackingWord for help alone: its completion is tracked as "helper", its
    // dismissal and failure as "help".
    const char* grantedTrackingWord;
    // For neutral ads this is the flag of the first slot; readyFlag() picks the second by the
    // filter.
    bool RewardAdManagerMirrim::*readyFlag;
    Text (Mirrim::*networkName)(const Text& filter) const;
    bool (Mirrim::*providesGUI)(const Text& filter) const;
    void (Mirrim::*show)(std::string_view tag, const Text& filter) const;
    MirrimEvent::Type ready;
    MirrimEvent::Type unavailable;
    MirrimEvent::Type granted;
    MirrimEvent::Type dismissed;
    MirrimEvent::Type failed;

    bool neutral() const { return videoType == REWARD_VIDEO_STANDARD; }
};

// The rows last as long as the program, so listeners and currentKind() can hand out references and
// pointers to them. A new row needs its own ready flag and a larger array size here and in the
// header.
const std::array<RewardAdManagerMirrim::AdKind, 3> RewardAdManagerMirrim::KINDS{{
    {
        .videoType = REWARD_VIDEO_ACHIEVEMENT,
        .tag = "success",
        .trackingWord = "achieve",
        .grantedTrackingWord = "achieve",
        .readyFlag = &RewardAdManagerMirrim::readyReward_,
        .networkName = &Mirrim::getSuccessAdNetworkName,
        .providesGUI = &Mirrim::doesSuccessAdProvideGUI,
        .show = &Mirrim::showSuccessAd,
        .ready = MirrimEvent::MIRRIM_SUCCESS_REWARDED_AD_READY,
        .unavailable = MirrimEvent::MIRRIM_SUCCESS_REWARDED_AD_UNAVAILABLE,
        .granted = MirrimEvent::MIRRIM_SUCCESS_REWARD_GRANTED,
        .dismissed = MirrimEvent::MIRRIM_SUCCESS_REWARDED_AD_DISMISSED,
        .failed = MirrimEvent::MIRRIM_SUCCESS_REWARDED_AD_FAILED,
    },
    {
        .videoType = REWARD_VIDEO_HELP,
        .tag = "helper",
        .trackingWord = "help",
        .grantedTrackingWord = "helper",
        .readyFlag = &RewardAdManagerMirrim::readyHelp_,
        .networkName = &Mirrim::getHelperAdNetworkName,
        .providesGUI = &Mirrim::doesHelperAdProvideGUI,
        .show = &Mirrim::showHelperAd,
        .ready = MirrimEvent::MIRRIM_HELPER_REWARDED_AD_READY,
        .unavailable = MirrimEvent::MIRRIM_HELPER_REWARDED_AD_UNAVAILABLE,
        .granted = MirrimEvent::MIRRIM_HELPER_REWARD_GRANTED,
        .dismissed = MirrimEvent::MIRRIM_HELPER_REWARDED_AD_DISMISSED,
        .failed = MirrimEvent::MIRRIM_HELPER_REWARDED_AD_FAILED,
    },
    {
        .videoType = REWARD_VIDEO_STANDARD,
        .tag = "neutral",
        .trackingWord = "standard",
        .grantedTrackingWord = "standard",
        .readyFlag = &RewardAdManagerMirrim::readyStandard_,
        .networkName = &Mirrim::getNeutralAdNetworkName,
        .providesGUI = &Mirrim::doesNeutralAdProvideGUI,
        .show = &Mirrim::showNeutralAd,
        .ready = MirrimEvent::MIRRIM_NEUTRAL_REWARDED_AD_READY,
        .unavailable = MirrimEvent::MIRRIM_NEUTRAL_REWARDED_AD_UNAVAILABLE,
        .granted = MirrimEvent::MIRRIM_NEUTRAL_REWARD_GRANTED,
        .dismissed = MirrimEvent::MIRRIM_NEUTRAL_REWARDED_AD_DISMISSED,
        .failed = MirrimEvent::MIRRIM_NEUTRAL_REWARDED_AD_FAILED,
    },
}};

// The dispatcher goes to the connector last, when the listeners are in place, so that an event
// sent through it cannot arrive before there is one to hear it.
RewardAdManagerMirrim::RewardAdManagerMirrim(InterstitialAdManagerMirrim& interstitials)
    : connector_(Mirrim::getInstance()), events_(std::make_shared<EventDispatcher>()) {
    setUpConnector();

    listeners_ += events_->addEventListener(MirrimEvent::MIRRIM_VIRTUAL_CURRENCY_GRANTED,
                                            [this](const MirrimEvent& event) { onCurrencyGranted(event.param); });
    for (const AdKind& kind : KINDS)
        listenTo(kind);
    // The inner listener outlives this lambda, so it copies the handler and refers to the caller's
    // manager, not to a local variable.
    const auto passOn = [&](MirrimEvent::Type type, void (InterstitialAdManagerMirrim::*handler)()) {
        listeners_ += events_->addEventListener(type, [&interstitials, handler] { (interstitials.*handler)(); });
    };
    passOn(MirrimEvent::MIRRIM_INTERSTITIAL_ADS_AVAILABLE, &InterstitialAdManagerMirrim::onInterstitialAdsAvailable);
    passOn(MirrimEvent::MIRRIM_INTERSTITIAL_AD_DISMISSED, &InterstitialAdManagerMirrim::onInterstitialAdDismissed);
    passOn(MirrimEvent::MIRRIM_INTERSTITIAL_AD_FAILED, &InterstitialAdManagerMirrim::onInterstitialAdFailed);
    connector_.setEventDispatcher(events_);
}

// Each group of ads is left alone unless its own flag is "true". Titles, texts and keywords are
// passed on as the settings give them.
void RewardAdManagerMirrim::setUpConnector() const {
    const bool useGameGUI = setting("customUI") == "true";
    if (useGameGUI)
        logStep("useCustomUI");

    // Tells whether the build includes these ads, and if so passes their keywords on.
    const auto include = [this](const std::string& flag, const std::string& keywordSetting, auto filterAds,
                                const Text& filterName) {
        if (setting(flag) != "true")
            return false;
        logStep(flag);
        // Keywords are optional: without them the group still counts as included, and only the
        // filter call is left out.
        if (const Text keywords = setting(keywordSetting)) {
            logStep(keywordSetting + " - " + *keywords);
            (connector_.*filterAds)(filterName, *keywords);
        }
        return true;
    };
    // include() runs as the condition, so the keywords reach the connector before the automatic
    // mode is set.
    if (include("includeSuccess", "successFilter", &Mirrim::filterSuccessAds, std::nullopt))
        connector_.setSuccessAdsAutoMode(setting("successTitle"), setting("successText"), useGameGUI);
    if (include("includeHelper", "helperFilter", &Mirrim::filterHelperAds, std::nullopt))
        connector_.setHelperAdsAutoMode(setting("helperTitle"), "Reward:", setting("helperText"), "OK", useGameGUI);
    if (include("includeNeutral", "neutralFilter", &Mirrim::filterNeutralAds, FIRST_NEUTRAL))
        connector_.setNeutralAdsAutoMode(setting("neutralTitle"), setting("neutralText"), useGameGUI);
    // The second slot adds keywords only. The automatic mode of neutral ads depends on
    // "includeNeutral" above, so the result is not needed here.
    include("includeSecondNeutral", "secondNeutralFilter", &Mirrim::filterNeutralAds, SECOND_NEUTRAL);
    connector_.rewardedAdSetupComplete();
}

// The listeners keep a reference to `kind`, so it must be a row of KINDS and not a temporary copy.
void RewardAdManagerMirrim::listenTo(const AdKind& kind) {
    const auto on = [this](MirrimEvent::Type type, auto listener) {
        listeners_ += events_->addEventListener(type, listener);
    };
    on(kind.ready, [this, &kind](const MirrimEvent& event) { onReadiness(kind, event, true); });
    on(kind.unavailable, [this, &kind](const MirrimEvent& event) { onReadiness(kind, event, false); });
    // Sends the completion at once and leaves a mark for the dismissal: a video that is rewarded
    // and then closed gives the game COMPLETE, then DISMISSED.
    on(kind.granted, [this, &kind] {
        ads::trackAndLog(std::string("rewardComplete-mirrim-") + kind.grantedTrackingWord);
        rewardGranted_ = true;
        ads::log("rewardGranted true");
        ads::notifyGame(ContainerProtocol::CMD_REWARD_VIDEO_COMPLETE);
    });
    on(kind.dismissed, [this, &kind] {
        ads::trackAndLog(std::string("rewardDismissed-mirrim-") + kind.trackingWord);
        // Without a grant since the latest request, closing the video counts as a failure.
        ads::notifyGame(rewardGranted_ ? ContainerProtocol::CMD_REWARD_VIDEO_DISMISSED
                                       : ContainerProtocol::CMD_REWARD_VIDEO_FAIL);
    });
    on(kind.failed, [&kind] {
        ads::trackAndLog(std::string("rewardFail-mirrim-") + kind.trackingWord);
        ads::notifyGame(ContainerProtocol::CMD_REWARD_VIDEO_FAIL);
    });
}

// The event's parameter serves as the filter, which is then set even if its text is empty. For
// neutral ads, "firstNeutral" therefore marks the first slot and any other text the second; the
// other kinds ignore it.
void RewardAdManagerMirrim::onReadiness(const AdKind& kind, const MirrimEvent& event, bool ready) {
    if (kind.neutral())
        ads::log(event.type() + "-" + event.param);
    readyFlag(kind, event.param) = ready;
}

void RewardAdManagerMirrim::onCurrencyGranted(const std::string& amount) const {
    logStep("currencyGranted::" + amount);
    // A copy, since the game may replace its function from inside it.
    const Function grant = currencyFunction_;
    // Reads the leading number: "250" gives 250, and text that does not start with a number gives
    // 0.
    grant({std::strtoll(amount.c_str(), nullptr, 10)});
}

// The match is exact, and the type is empty until the first question or filtered request, so
// callers must expect null.
const RewardAdManagerMirrim::AdKind* RewardAdManagerMirrim::currentKind() const {
    const auto found = std::ranges::find(KINDS, currentVideoType_, &AdKind::videoType);
    return found == KINDS.end() ? nullptr : &*found;
}

// The filter matters for neutral ads alone. With no filter or "firstNeutral" they use
// readyStandard_, with "secondNeutral" readyStandard2_, while help uses readyHelp_ whatever the
// filter. The result is a reference because onReadiness() and show() write through it.
bool& RewardAdManagerMirrim::readyFlag(const AdKind& kind, const FilterName& filter) {
    return kind.neutral() && filter && filter != FIRST_NEUTRAL ? readyStandard2_ : this->*kind.readyFlag;
}

bool RewardAdManagerMirrim::isReady(const FilterName& filter) {
    const AdKind* kind = currentKind();
    return kind && readyFlag(*kind, filter);
}

// A given filter passes unchanged, and a missing one stays missing for achievement and help. The
// answer depends on currentVideoType_, which must be set first.
IRewardAdManager::FilterName RewardAdManagerMirrim::withDefault(const FilterName& filter) const {
    return !filter && currentVideoType_ == REWARD_VIDEO_STANDARD ? FIRST_NEUTRAL : filter;
}

// Type and title are kept even if the answer is false, since requestRewardedVideo() takes neither
// and works on what was stored here.
bool RewardAdManagerMirrim::isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                                     const std::string& /*bonusOffer*/,
                                                     const std::string& /*bonusConfirmation*/) {
    ads::log("isRewardedVideoAvailable:" + videoType);
    ads::track("isRewardedVideoAvailable-" + videoType);
    currentVideoType_ = videoType;
    currentVideoTitle_ = videoTitle;
    return isReady(std::nullopt);
}

// A filtered question brings no title, so the stored one stays that of the latest unfiltered
// question.
bool RewardAdManagerMirrim::isRewardedVideoAvailableFiltered(const std::string& videoType,
                                                             const FilterName& filterName) {
    const std::string question = videoType + "-" + orNull(filterName);
    ads::log("isRewardedVideoAvailableFiltered:" + question);
    ads::track("isRewardedVideoAvailableFiltered-" + question);
    currentVideoType_ = videoType;
    return isReady(filterName);
}

void RewardAdManagerMirrim::requestRewardedVideo() {
    logStep("requestRewardedVideo");
    ads::track("requestRewardedVideo-" + currentVideoType_);
    // The ad gets the default filter, but the connector is asked about its own screen without one.
    request(withDefault(std::nullopt), std::nullopt);
}

void RewardAdManagerMirrim::requestRewardedVideoFiltered(const std::string& videoType, const FilterName& filterName) {
    logStep("requestRewardedVideoFiltered");
    ads::track("requestRewardedVideoFiltered-" + videoType + "-" + orNull(filterName));
    // Must come before withDefault(), which reads it. If "help" were still stored, a standard
    // request without a filter would not become "firstNeutral".
    currentVideoType_ = videoType;
    const FilterName filter = withDefault(filterName);
    request(filter, filter);
}

void RewardAdManagerMirrim::request(const FilterName& filter, const FilterName& guiFilter) {
    // Cleared before anything shows. Otherwise a grant from the previous video would make an
    // unrewarded dismissal of this one look like a rewarded one.
    rewardGranted_ = false;
    const AdKind* kind = currentKind();
    if (!kind)
        return;
    // Kept for trackAnswer(), which runs later, when the player has answered. Only neutral ads are
    // asked about by filter here.
    currentProvider_ = orNull((connector_.*kind->networkName)(kind->neutral() ? filter : std::nullopt));
    const Function showOptIn = customUIFunction_;
    // The player is not asked by the game if the connector brings its own screen or the game has
    // supplied none. Otherwise nothing shows until the game calls customOptIn() or
    // customOptInFiltered().
    if ((connector_.*kind->providesGUI)(guiFilter) || !showOptIn.alive()) {
        show(filter);
        return;
    }
    ads::log("RewardAdManager::showCustomOptIn");
    const std::string network = orNull((connector_.*kind->networkName)(filter));
    ads::track("rewardStats-showCustomOptIn-" + network);
    ads::track("rewardStats-showCustomOptIn-" + currentVideoType_ + "-" + network);
    showOptIn({currentVideoType_, currentVideoTitle_});
}

void RewardAdManagerMirrim::show(const FilterName& filter) {
    if (const AdKind* kind = currentKind()) {
        (connector_.*kind->show)(kind->tag, filter);
        // The ad is used up, so questions get false until the connector's next ready event.
        // Showing "secondNeutral" clears the second slot and leaves the first as it was.
        readyFlag(*kind, filter) = false;
    }
}

// A refusal is only tracked: no ad shows, and the ready flag stays as it was.
void RewardAdManagerMirrim::customOptIn(bool optIn) {
    trackAnswer(optIn ? "customOptIn" : "customOptOut");
    if (optIn)
        show(std::nullopt);
}

void RewardAdManagerMirrim::customOptInFiltered(bool optIn, const FilterName& filterName) {
    // A refusal has no use for the filter, so it is tracked like an unfiltered one.
    if (!optIn) {
        customOptIn(false);
        return;
    }
    trackAnswer("customOptInFiltered", "-" + orNull(filterName));
    show(withDefault(filterName));
}

// Relies on request() having stored the network. For an accepted help video of network "abc" the
// names are "rewardStats-customOptIn-abc" and "rewardStats-customOptIn-help-abc"; the suffix goes
// on the second alone.
void RewardAdManagerMirrim::trackAnswer(const std::string& step, const std::string& suffix) const {
    ads::trackAndLog("rewardStats-" + step + "-" + currentProvider_);
    ads::track("rewardStats-" + step + "-" + currentVideoType_ + "-" + currentProvider_ + suffix);
}

void RewardAdManagerMirrim::showCurrencyOffer() {
    connector_.reportAchievement("offer_wall");
}

void RewardAdManagerMirrim::reportGameState(const std::string& state) {
    logStep("reportGameState - " + state);
    connector_.enterGameScreen(state, true);
}

void RewardAdManagerMirrim::registerForNotifications() {
    connector_.enablePushNotifications();
}

} // namespace wrapper
