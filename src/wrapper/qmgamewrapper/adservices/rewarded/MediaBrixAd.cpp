/*
 * Runs two ad zones, each with its own ready flag, reward flag and load options. init reads the
 * settings, hooks up the app and SDK events and starts the SDK, whose started event loads the
 * zones that the support mode names. An availability question picks the current zone, and a show
 * uses up that zone's ready ad. The close event then tells the game success or failure, depending
 * on whether a reward was confirmed before it, and loads the zone again.
 */
#include "wrapper/qmgamewrapper/adservices/rewarded/MediaBrixAd.h"

#include "runtime/core/Random.h"
#include "runtime/system/Application.h"
#include "runtime/system/Log.h"
#include "wrapper/qmgamewrapper/adservices/AdServices.h"
#include "wrapper/qmgamewrapper/hosting/ContainerProtocol.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

#include <utility>

namespace wrapper {

using namespace runtime;

namespace {

constexpr double RETRY_DELAY = 120000;

void report(const std::string& text) {
    ads::log("MediaBrix :" + text);
    trace("[MBRIX] Sample App " + text);
}

std::optional<std::string> readSubSetting(const std::string& name) {
    auto value = ALSettings::getSubSetting("mbr", name);
    report(name + ":" + Value(value).toText());
    return value;
}

// Blank counts as missing: an empty text or none gives the fallback, which may itself be missing.
std::optional<std::string> unlessBlank(std::optional<std::string> text, const std::optional<std::string>& fallback) {
    return text && !text->empty() ? text : fallback;
}

} // namespace

/// A zone's name, its debug lines and the first words of its tracking names.
struct MediaBrixAd::ZoneNames {
    const char* zone;
    const char* readyLine;
    const char* loading;
    const char* ready;
    const char* showing;
    const char* success;
    const char* declined;
};

const MediaBrixAd::ZoneNames MediaBrixAd::REWARDS{
    .zone = "Android_Rewards",
    .readyLine = "Reward ad ready",
    .loading = "loadingRewardAd",
    .ready = "rewardVideoReady",
    .showing = "showingRewardVideo",
    .success = "rewardSuccess",
    .declined = "rewardDeclined",
};

const MediaBrixAd::ZoneNames MediaBrixAd::RESCUE{
    .zone = "Android_Rescue",
    .readyLine = "View Ad Ready",
    .loading = "loadingViewsRescueVideo",
    .ready = "viewAdReady",
    .showing = "showingViewsRescueVideo",
    .success = "rescueViewSuccess",
    .declined = "rescueViewdDeclined",
};

// Registers at once, but no zone can become ready until init has hooked up the SDK's events.
MediaBrixAd::MediaBrixAd()
    : AdNetworkBase("mediabrix", Serves::RewardedVideos), retryTimer_(RETRY_DELAY, 1, [this] { onRetryTimer(); }) {
    registerWithManagers();
}

void MediaBrixAd::init() {
    ads::log("Creating MediaBrix Ad Manager.");
    const std::string appId = readSettings();
    // The options must be filled and the listeners in place before initialize, because the started
    // event loads the zones with those options.
    setVars();
    listenToApp();
    listenToSdk();
    report("Prepaing to initialize:");
    sdk_.initialize(buildSetting("mediaBrixServer") + "/manifest/", appId);
}

std::string MediaBrixAd::readSettings() {
    const auto appId = ALSettings::getSubSetting("mbr", "appID");
    // The setting has two forms. With an appID sub-setting the texts and the mode are read as
    // well; otherwise the whole "mbr" setting is the id, and the fields keep their defaults.
    const std::string id = appId.value_or(ALSettings::getSetting("mbr").value_or(""));
    report("appID:" + id);
    if (appId) {
        // A sub-setting that is absent clears the field's default. These two texts are read first
        // because the help texts fall back on them.
        achievementText_ = readSubSetting("achievementText");
        rewardText_ = readSubSetting("rewardText");
        supportMode_ = readSubSetting("mode");
        rescueTitle_ = unlessBlank(readSubSetting("helpTitle"), achievementText_);
        rescueText_ = unlessBlank(readSubSetting("helpText"), rewardText_);
    }
    return id;
}

void MediaBrixAd::setVars() {
    const auto options = [this](const Value& title, const Value& achievementText, const Value& rewardText) {
        return Value::Map{
            {"title", title},
            {"optinbuttonText", "Watch Now!"},
            {"enticeText", "Just watch this short video for "},
            {"rescueTitle", rescueTitle_},
            {"loadingText", "Loading"},
            {"achievementText", achievementText},
            {"rewardText", rewardText},
            {"useMBbutton", "true"},
        };
    };
    // The rewards zone uses the achievement text as its title too, while the rescue zone uses one
    // text for both the achievement and the reward line.
    rewards_.options = options(achievementText_, achievementText_, rewardText_);
    rescue_.options = options(rescueTitle_, rescueText_, rescueText_);
}

void MediaBrixAd::listenToApp() {
    Application& application = Application::current();
    listeners_ += application.addEventListener(Application::ACTIVATE, [this] { onResume(); });
    listeners_ += application.addEventListener(Application::DEACTIVATE, [this] { onPause(); });
    listeners_ += application.addEventListener(Application::EXITING, [this] {
        report("onExiting");
        sdk_.destroy();
    });
}

void MediaBrixAd::listenToSdk() {
    const auto on = [this](std::string_view code, auto handler) {
        listeners_ += sdk_.on(code, [handler](const StatusEvent& event) {
            report(event.code + ":" + event.level);
            handler(event.level);
        });
    };
    // For these events the level is the zone's name. A name that fits neither zone is dropped
    // after the log line.
    const auto onZone = [&](std::string_view code, auto handler) {
        on(code, [this, handler](const std::string& name) {
            for (Zone* zone : {&rewards_, &rescue_}) {
                if (name == zone->names.zone)
                    handler(*zone);
            }
        });
    };
    on(MediaBrix::STARTED, [this](const std::string&) { onStarted(); });
    on(MediaBrix::AD_UNAVAILABLE, [this](const std::string& name) { onAdUnavailable(name); });
    onZone(MediaBrix::AD_READY, [this](Zone& zone) { onAdReady(zone); });
    // Only notes the reward. The close event acts on it, so the game hears nothing until the ad
    // has gone.
    onZone(MediaBrix::REWARD_CONFIRMED, [](Zone& zone) { zone.rewarded = true; });
    onZone(MediaBrix::AD_CLOSED, [this](Zone& zone) { onAdClosed(zone); });
}

bool MediaBrixAd::isRewardedVideoAvailable(const VideoOffer& offer) {
    currentMode_ = offer.videoType;
    // The order of these steps matters: "replace" becomes the support mode, which can be "both",
    // and the last step turns that into "rewards". "help" becomes "rescue" and passes the other
    // steps unchanged.
    if (currentMode_ == "help")
        currentMode_ = "rescue";
    if (currentMode_ == "replace")
        currentMode_ = supportMode_;
    if (currentMode_ == "achievement" || currentMode_ == "both")
        currentMode_ = "rewards";

    if (offer.videoTitle != "replace")
        achievementText_ = offer.videoTitle;
    if (offer.bonusOffer != "replace")
        rewardText_ = offer.bonusOffer;
    setVars();

    report("isReadyRewards:" + Value(rewards_.ready).toText() + " isReadyViews:" + Value(rescue_.ready).toText());
    if (skipsForDeclines())
        return false;
    if (const Zone* zone = currentZone())
        return zone->ready;
    ads::track("rewardStats-mediabrix-fail-unsupported-type: " + Value(currentMode_).toText());
    return false;
}

MediaBrixAd::Zone* MediaBrixAd::currentZone() {
    if (currentMode_ == "rewards")
        return &rewards_;
    return currentMode_ == "rescue" ? &rescue_ : nullptr;
}

bool MediaBrixAd::skipsForDeclines() const {
    if (skipCount <= 0)
        return false;
    // With skipCount 3 a number between 0 and 4 is drawn, and it falls below 3 in three cases out
    // of four; with skipCount 1 it is one case in two.
    const bool skips = randomBetween(0, skipCount + 1.0) < skipCount;
    ads::track(eventName(skips ? "rewardAvailableButSkippedFromPrevoiusDeclines" : "givingUserAnotherChance"));
    return skips;
}

void MediaBrixAd::showRewardedVideo() {
    if (Zone* zone = currentZone())
        show(*zone);
}

void MediaBrixAd::load(const Zone& zone) {
    report(std::string(zone.names.zone) + ":Loading");
    ads::track(eventName(zone.names.loading));
    sdk_.load(zone.names.zone, zone.options);
}

void MediaBrixAd::show(Zone& zone) {
    const std::string name = zone.names.zone;
    if (!zone.ready) {
        report(name + ":Is Not Ready");
        return;
    }
    report("MediaBrix:: " + name + ":Showing");
    ads::track(eventName(zone.names.showing));
    // The ad is used up, and a reward from an earlier one must not count for it. Both flags go
    // down before the SDK call, so its events find them cleared.
    zone.ready = zone.rewarded = false;
    sdk_.show(name);
}

void MediaBrixAd::onStarted() {
    ads::track(eventName("loadingRewardAd"));
    if (supportMode_ == "rewards" || supportMode_ == "both")
        loadRewards();
    if (supportMode_ == "rescue" || supportMode_ == "both")
        loadViews();
}

void MediaBrixAd::onAdReady(Zone& zone) {
    zone.ready = true;
    report(zone.names.readyLine);
    ads::track(eventName(zone.names.ready));
}

void MediaBrixAd::onAdUnavailable(const std::string& zoneName) {
    if (zoneName == REWARDS.zone) {
        report("startingTimer");
        retryTimer_.start();
    }
    ads::track(eventName(zoneName + "-Unavailable"));
}

void MediaBrixAd::onAdClosed(Zone& zone) {
    // Reads the flag and clears it in one step, so a further close without a new reward counts as
    // declined.
    if (!std::exchange(zone.rewarded, false)) {
        ads::track(eventName(zone.names.declined));
        load(zone);
        ads::notifyGame(ContainerProtocol::CMD_REWARD_VIDEO_FAIL);
        return;
    }
    // A rewarded rescue video eases the odds of a skip: from 3 to 2 they go from three in four to
    // two in three. The test keeps the count from falling below zero.
    if (&zone == &rescue_ && skipCount > 0)
        --skipCount;
    ads::notifyGame(ContainerProtocol::CMD_REWARD_VIDEO_COMPLETE);
    ads::track(eventName(zone.names.success));
    load(zone);
}

void MediaBrixAd::onRetryTimer() {
    report("Timer complete.  Checking for video availability");
    ads::track("mediaBrixRecheckFromTimer");
    // The timer runs once per start, so it is reset here to be ready for another failed load.
    retryTimer_.reset();
    if (rewards_.ready)
        report("video is already ready.");
    else
        loadRewards();
}

void MediaBrixAd::onPause() {
    report("onPause");
    sdk_.pause();
    if (retryTimer_.running()) {
        report("stoppingTimer");
        retryTimer_.stop();
    }
}

void MediaBrixAd::onResume() {
    report("onResume");
    sdk_.resume();
    // A ready rewards ad needs no retry; without one the timer leads back to loadRewards.
    if (!rewards_.ready) {
        report("resumingTimer");
        retryTimer_.start();
    }
}

} // namespace wrapper
