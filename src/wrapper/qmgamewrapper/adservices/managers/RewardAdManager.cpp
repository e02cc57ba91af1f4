/*
 * Finds a network that can play a rewarded video, gets the player's consent and reports the result
 * to the game. The game first calls isRewardedVideoAvailable, which stores the offer and the
 * chosen adapter; requestRewardedVideo then starts the video or shows an opt-in screen, the game's
 * own or the built-in one. The outcome comes back through videoSuccess or videoFail. The priority
 * order starts from a built-in list, which the server's answer replaces.
 */
#include "wrapper/qmgamewrapper/adservices/managers/RewardAdManager.h"

#include "runtime/net/Fetch.h"
#include "runtime/system/Descriptor.h"
#include "runtime/xml/Json.h"
#include "wrapper/qmgamewrapper/adservices/AdServices.h"
#include "wrapper/qmgamewrapper/hosting/ContainerProtocol.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

#include <functional>
#include <utility>

namespace wrapper {

using namespace runtime;

namespace {

// Used until the server answers, and again when its answer cannot be parsed.
std::vector<std::string> fallbackOrder() {
    return {"mediabrix", "hyprmx", "supersonic", "inmobi", "adcolony"};
}

/// Puts the standard text in place of the word "replace", and the build's own, if it has one, in place of that.
void fillIn(std::string& text, std::string_view standard, const std::optional<std::string>& ofBuild = {}) {
    if (text == "replace" || text == standard)
        text = ofBuild.value_or(std::string(standard));
}

} // namespace

RewardAdManager::RewardAdManager()
    : rewardedAdPriorityList_(fallbackOrder()), screens_(offer_, std::bind_front(&RewardAdManager::userOptIn, this),
                                                         std::bind_front(&RewardAdManager::userCancel, this)) {
    ads::log("Creating RewardAdManager");
    // Placed last, so it is reached when no network before it has a video. Any answer from the
    // server replaces the whole list, including this entry.
    rewardedAdPriorityList_.emplace_back("testRewardVideoAd");
    screens_.loadMovies();
    requestOrder();
}

void RewardAdManager::requestOrder() {
    const std::string url = buildSetting("gameDataServer") + "/api/getRewardedAdOrder";
    ads::log("Rewarded Ad flow request:" + url);
    orderRequest_ =
        fetch({.url = url}, {.onComplete = [this](const Bytes& text) { parseOrder(text); },
                             .onError = [](const Error&) { ads::log("RewardAdManager: error receiving json data"); }});
}

void RewardAdManager::parseOrder(const std::string& text) {
    ads::log("Rewarded Ad Network jsonReady." + text);
    Value order;
    try {
        order = parseJson(text);
    } catch (const std::exception&) {
        // Puts back the built-in order without the test entry that the constructor added.
        rewardedAdPriorityList_ = fallbackOrder();
        return;
    }
    // Cleared after the parse has succeeded. An empty list from the server leaves no names, and
    // then no video is available.
    rewardedAdPriorityList_.clear();
    for (const Value& name : order.list()) {
        rewardedAdPriorityList_.push_back(name.toText());
        ads::log("Rewarded Ad Network jsonReady: added " + rewardedAdPriorityList_.back());
    }
}

void RewardAdManager::includeAdProvider(AdNetworkBase& adapter) {
    adProviders_.push_back(&adapter);
}

void RewardAdManager::pause() {
    ads::log("RewardAdManager - pause");
    for (AdNetworkBase* adapter : adProviders_)
        adapter->pause();
}

void RewardAdManager::resume() {
    ads::log("RewardAdManager - resume");
    for (AdNetworkBase* adapter : adProviders_)
        adapter->resume();
}

// From here on the game's function takes the place of the built-in opt-in and outcome screens, for
// as long as it is alive.
void RewardAdManager::supplyRewardUI(Function showFunction) {
    ads::log("RewardAdManager:supplyRewardUI");
    showOptInFunction_ = std::move(showFunction);
}

bool RewardAdManager::isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                               const std::string& bonusOffer, const std::string& bonusConfirmation) {
    ads::log("Rewarded Media Video Type:" + videoType);
    ads::track("isRewardedVideoAvailable-" + videoType);
    // Stored before the search, because the adapters are asked about this offer.
    offer_ = {videoType, videoTitle, bonusOffer, bonusConfirmation};
    updateTexts();

    // Replaces the choice of any earlier question, with null if no adapter has a video, so a later
    // request cannot use an outdated one.
    rewardedVideoProvider_ = getRewardedVideoProvider();
    if (!rewardedVideoProvider_) {
        ads::log("RewardAdManager:: no ad providers found");
        ads::track("isRewardedVideoAvailable-fail-" + videoType);
        return false;
    }
    // The chosen adapter is asked a second time, and this answer is the one that the game gets.
    return rewardedVideoProvider_->isRewardedVideoAvailable(offer_);
}

void RewardAdManager::updateTexts() {
    // A text of the game's own is left alone: "Well done" stays, while "replace" and "Good job!"
    // both become the build's text if there is one, and "Good job!" if not.
    fillIn(offer_.videoTitle, "Good job!", ALSettings::getSubSetting("mbr", "achievementText"));
    fillIn(offer_.bonusOffer, "Get a bonus!", ALSettings::getSubSetting("mbr", "rewardText"));
    fillIn(offer_.bonusConfirmation, "Bonus Awarded!");
    ads::log("Updating Text.  Video Title:" + offer_.videoTitle);
    screens_.updateTexts();
}

AdNetworkBase* RewardAdManager::getRewardedVideoProvider() const {
    ads::log("getRewardedVideoProvider");
    ads::track("rewardStats-getRewardedVideoProvider");
    for (const std::string& name : rewardedAdPriorityList_) {
        // The names form the outer loop, so priority decides and the order of registration does
        // not. A name without an adapter is passed over.
        for (AdNetworkBase* adapter : adProviders_) {
            if (adapter->networkName != name)
                continue;
            ads::track("rewardStats-check-" + name);
            const bool available = adapter->isRewardedVideoAvailable(offer_);
            ads::track("rewardStats-" + name + (available ? "-success" : "-fail"));
            if (available)
                return adapter;
        }
    }
    return nullptr;
}

void RewardAdManager::requestRewardedVideo() {
    ads::log("RewardAdManager::requestRewardedVideo");
    ads::track("requestRewardedVideo-" + offer_.videoType);
    // Also the case when the game has not asked about availability first, or asks for a second
    // video without a new question, since startVideo forgets the adapter.
    if (!rewardedVideoProvider_) {
        ads::log("No rewarded video providers found");
        ads::track("requestRewardedVideo-noproviders");
        ads::notifyGame(ContainerProtocol::CMD_REWARD_VIDEO_FAIL);
    } else if (rewardedVideoProvider_->includesRewardUI()) {
        // The adapter brings its own consent screen, so none is shown here.
        startVideo();
    } else if (const Function showOptIn = showOptInFunction_; showOptIn.alive()) {
        trackStep("showCustomOptIn");
        // The game answers by calling customOptIn.
        showOptIn({offer_.videoType, offer_.videoTitle});
    } else if (screens_.canShowOptIn()) {
        trackStep("showOptIn");
        // The answer arrives in userOptIn or userCancel, which the constructor handed to the
        // screens.
        screens_.showOptIn();
    } else {
        ads::log("RewardAdManager: The opt-in overlay is not loaded");
        ads::notifyGame(ContainerProtocol::CMD_REWARD_VIDEO_FAIL);
    }
}

void RewardAdManager::userOptIn() {
    ads::log("RewardAdManager::userOptIn");
    // No adapter is left once the video has started, so a repeated opt-in has no effect.
    if (!rewardedVideoProvider_)
        return;
    ads::track("rewardStats-userOptIn-" + rewardedVideoProvider_->networkName);
    startVideo();
}

// The adapter is kept, so the game can request the same offer again without a new question.
void RewardAdManager::userCancel() {
    ads::log("RewardAdManager::userCancel");
    if (rewardedVideoProvider_)
        ads::track("rewardStats-userCancel-" + rewardedVideoProvider_->networkName);
    screens_.closeOptIn();
    ads::notifyGame(ContainerProtocol::CMD_REWARD_VIDEO_FAIL);
}

// A refusal is tracked but not reported to the game, whose own screen it came from; compare
// userCancel, which does report. The adapter is kept in that case.
void RewardAdManager::customOptIn(bool optIn) {
    const std::string step = optIn ? "customOptIn" : "customOptOut";
    ads::log("RewardAdManager::" + step);
    // Needed before trackStep and startVideo, as both dereference the adapter.
    if (!rewardedVideoProvider_)
        return;
    trackStep(step);
    if (optIn)
        startVideo();
}

// Needs an adapter to be set. Its three callers check this first.
void RewardAdManager::startVideo() {
    // Forgotten first: the adapter may fail at once, and the game may answer that with a new question.
    AdNetworkBase& adapter = *std::exchange(rewardedVideoProvider_, nullptr);
    ads::track("ShowRewardedVideoCalled-" + adapter.networkName);
    adapter.showRewardedVideo();
}

void RewardAdManager::videoSuccess() {
    ads::log("RewardAdManager: Reward Video Success");
    finishVideo(ContainerProtocol::CMD_REWARD_VIDEO_COMPLETE, RewardScreens::Outcome::Success);
}

void RewardAdManager::videoFail() {
    ads::log("RewardAdManager: Reward Video Failed");
    finishVideo(ContainerProtocol::CMD_REWARD_VIDEO_FAIL, RewardScreens::Outcome::Failure);
}

// Shared end of success and failure. With a screen of the game's own, the game gets just the
// message; otherwise the built-in opt-in is removed and an outcome screen follows.
void RewardAdManager::finishVideo(std::string_view message, RewardScreens::Outcome outcome) {
    if (showOptInFunction_.alive()) {
        // The game may have supplied its screen while the movie was up, and no other movie will follow.
        screens_.closeOptIn();
        ads::notifyGame(message);
        return;
    }
    screens_.removeOptIn();
    // The game hears of the result before the outcome screen is requested.
    ads::notifyGame(message);
    screens_.showOutcome(outcome);
}

// Needs an adapter to be set. Sends two events, one per network and one per video type and
// network: "showOptIn" for type "coins" on "inmobi" gives "rewardStats-showOptIn-inmobi" and
// "rewardStats-showOptIn-coins-inmobi".
void RewardAdManager::trackStep(const std::string& step) const {
    const std::string& network = rewardedVideoProvider_->networkName;
    ads::track("rewardStats-" + step + "-" + network);
    ads::track("rewardStats-" + step + "-" + offer_.videoType + "-" + network);
}

} // namespace wrapper
