/*
 * Passes an interstitial request through a series of gates, picks a network by weights from the
 * server and hands it the location. Adapters register themselves, and the weights arrive later
 * from a fetch; until then the built-in network mode decides. When the chosen network reports a
 * failure, showBackupAd draws another, or else walks the shuffled adapter list. The location, the
 * failed names and the backup count belong to the latest request, and showAd resets them.
 */
#include "wrapper/qmgamewrapper/adservices/managers/InterstitialAdManager.h"

#include "runtime/core/Random.h"
#include "runtime/core/Text.h"
#include "runtime/net/Fetch.h"
#include "runtime/system/Descriptor.h"
#include "runtime/system/Log.h"
#include "runtime/xml/Json.h"
#include "wrapper/natives/duid/DUID.h"
#include "wrapper/natives/net/DeviceSharedObject.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/Utility.h"
#include "wrapper/qmgamewrapper/adservices/AdNetworkBase.h"
#include "wrapper/qmgamewrapper/adservices/AdServices.h"
#include "wrapper/qmgamewrapper/context/AppContext.h"
#include "wrapper/qmgamewrapper/device/RateBox.h"
#include "wrapper/qmgamewrapper/gameservices/IGameServicesAPI.h"
#include "wrapper/qmgamewrapper/hosting/GameWrapper.h"
#include "wrapper/qmgamewrapper/retention/RetentionManager.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

#include <algorithm>

namespace wrapper {

using namespace runtime;

namespace {

// Ends the chain of failures, and also the recursion in showBackupAd.
constexpr std::size_t MAX_BACKUPS = 5;
// Draws are random and can repeat, so without a limit the search would never end once all the
// weighted networks have failed.
constexpr int MAX_BACKUP_DRAWS = 100;
/// The one request of a run in whose place the newsletter is offered.
constexpr int NEWSLETTER_AD_NUMBER = 8;
/// In a pick list, it passes the choice on.
constexpr char DEFAULT_NETWORK[] = "default";

// A missing host or game service vetoes nothing. A forced request overrides this gate alone, not
// the others in passesGates.
bool vetoed(bool force) {
    const GameWrapper* host = GameWrapper::current();
    if (!host || !host->gameServicesAPI || !host->gameServicesAPI->disableAds())
        return false;
    ads::log("Skipping ad because of game service said so.");
    if (force)
        ads::log("Except we don't, it was a forced view.  Showing anyways.");
    return !force;
}

/// Counts the request toward the rate prompt, and tells whether that has brought the prompt up.
bool ratePromptShows() {
    if (!QMGameWrapper::instance().useRatePrompt)
        return false;
    ads::log("incrementing rate box");
    const RateBox& rateBox = RateBox::service();
    // Read before the count goes up, so that just the request that turns the conditions from unmet
    // to met gives way to the prompt. Later requests, with the conditions already met, go on to an
    // ad.
    const bool metBefore = rateBox.areRatingConditionsMet();
    if (rateBox.isSupported())
        rateBox.incrementEventCount();
    return rateBox.areRatingConditionsMet() && !metBefore;
}

bool newsletterShows() {
    ads::log("IntersitialAdManager: Checking for email opt-in");
    if (!RetentionManager::showEmailSignUpAd())
        return false;
    ads::log("IntersitialAdManager: Skipping ad because we are showing email sign up.");
    return true;
}

// Ads are off when the device store holds the text "true" under this app's own key. Without a
// store they stay on.
bool adsDisabled() {
    const DeviceSharedObject* store = DeviceSharedObject::instance();
    return store && store->get("air." + ALSettings::applicationId() + "_disableAds") == Value("true");
}

} // namespace

InterstitialAdManager::InterstitialAdManager() {
    requestWeights();
    if (const auto skips = ALSettings::getSetting("ask"))
        adSkipCount_ = toNumber(*skips);
    // Makes sure of at least one skip without adding to a larger count: an "ask" of 3 stays 3,
    // while 0 or no "ask" becomes 1.
    if (ALSettings::getSetting("qui") == "true" && adSkipCount_ == 0)
        adSkipCount_ = 1;
}

void InterstitialAdManager::requestWeights() {
    const QMGameWrapper& app = QMGameWrapper::instance();
    const std::string url = buildSetting("gameDataServer") + "/api/network?c=" + app.ctx->getPlatformName() +
                            "&o=" + app.ORIENTATION + "&p=" + ALSettings::applicationId() + "&d=" + DUID::getDUID();
    ads::log("ad provider request:" + url);
    // After an error weightsReady_ stays false, so selectNetwork keeps answering with the built-in
    // mode.
    weightsRequest_ = fetch({.url = url}, {.onComplete = [this](const Bytes& text) { parseWeights(text); },
                                           .onError = [](const Error&) { ads::log("error receiving json data"); }});
}

void InterstitialAdManager::parseWeights(const std::string& text) {
    ads::log("Ad Network jsonReady." + text);
    try {
        // An answer that is no object has no keys: no mode, and no weights.
        const Value answer = parseJson(text);
        networkMode_ = answer["network"].toOptionalText();
        if (const Value& weights = answer["packageNetworkWeights"]; !weights.isNothing())
            privateWeights_ = readWeights(weights);
        if (const Value& weights = answer["defaultNetworkWeights"]; !weights.isNothing())
            defaultWeights_ = readWeights(weights);
        ads::log("Network mode is:" + Value(networkMode_).toText());
        // Set last: if reading a list throws, the draws stay unused and selectNetwork keeps
        // returning the mode, which by then is the one from the answer.
        weightsReady_ = true;
    } catch (const std::exception& error) {
        trace(std::string("Unable to read the ad network weights: ") + error.what());
    }
}

PickList InterstitialAdManager::readWeights(const Value& weights) const {
    // Keeps networks whose adapter has registered by the time the answer arrives; one that
    // registers later is not added to the list. The word "default" is kept too, because
    // selectNetwork reads it as a marker.
    PickList list(weights, [this](const std::string& name) { return name == DEFAULT_NETWORK || findProvider(name); });
    ads::log("Network weights, " + std::to_string(list.size()) + " in all: " + list.toString());
    return list;
}

void InterstitialAdManager::includeAdProvider(AdNetworkBase& adapter) {
    // Taken before the shuffle, so the default stays the first adapter to register, wherever the
    // shuffle puts it. Only pointers are stored, so an adapter must stay alive as long as it can
    // be used here.
    if (!defaultProvider_)
        defaultProvider_ = &adapter;
    adProviders_.push_back(&adapter);
    Utility::shuffleKnuth(adProviders_);
}

void InterstitialAdManager::receiveGameState(const std::string& gameState) {
    ads::log("IntersitialAdManager::receiveGameState : " + gameState);
    if (const auto setting = ALSettings::getSetting("gta")) {
        // The setting "gta" lists the states that bring up an ad by themselves. With "menu,end",
        // the state "end" requests one at the location "end_autoAd", through the same gates as any
        // other request.
        const auto states = split(*setting, ",");
        if (std::ranges::find(states, gameState) != states.end())
            showAd(gameState + "_autoAd");
    }
    // The adapters hear of the state after the automatic ad has been requested.
    for (AdNetworkBase* adapter : adProviders_)
        adapter->receiveGameState(gameState);
}

// The record of the previous request is cleared before the gates, so even a request that shows
// nothing replaces the location and the failures.
void InterstitialAdManager::showAd(const std::string& location, bool force) {
    backupCount_ = 0;
    lastLocation_ = location;
    failedNetworks_.clear();
    if (!passesGates(force))
        return;

    ads::log("ShowAd Request. Ad Number:" + std::to_string(adCount_));
    // This check also protects resolve, which dereferences defaultProvider_; that pointer is set
    // by the first registration.
    if (adProviders_.empty()) {
        ads::log("No Ad Providers Available");
        return;
    }
    // The mode "all" draws from the registered adapters directly and ignores the weights.
    AdNetworkBase& adapter =
        networkMode_ == "all" ? *adProviders_[randomIndex(adProviders_.size())] : resolve(selectNetwork());
    ads::track("AdCalled-" + adapter.networkName);
    showWith(adapter);
}

// The order of the gates matters. A skipped request uses up one skip and is not counted: with 2
// skips, the third request is ad number 1 and the tenth is number 8, the newsletter's turn. A veto
// comes before the rate prompt, so a vetoed request does not count toward it.
bool InterstitialAdManager::passesGates(bool force) {
    if (adSkipCount_ > 0) {
        ads::log("Skipping ad because of ad skip count:" + toText(adSkipCount_));
        --adSkipCount_;
        return false;
    }
    ++adCount_;
    if (vetoed(force) || ratePromptShows())
        return false;
    // The count passes this number once in a run. If that request is vetoed or gives way to the
    // rate prompt, the newsletter is not offered later.
    if (adCount_ == NEWSLETTER_AD_NUMBER && newsletterShows())
        return false;
    // Checked last, so requests still count toward the rate prompt while ads are disabled.
    return !adsDisabled();
}

// Tries this app's own weights, then those of all apps, then the mode. The result may be empty or
// may name no adapter; resolve deals with both.
InterstitialAdManager::NetworkName InterstitialAdManager::selectNetwork() const {
    if (!weightsReady_) {
        ads::log("We haven't gotten our network weights yet. We default to Admob.");
        return networkMode_;
    }
    // Nothing comes back when the app has no usable weights, and "default" passes the choice to
    // the common list. Both cases go on below.
    const NetworkName own = privateWeights_.draw();
    if (own && own != DEFAULT_NETWORK)
        return own;
    if (defaultWeights_)
        return defaultWeights_->draw();
    return own ? own : networkMode_;
}

// An empty name matches no adapter, so the result is null.
AdNetworkBase* InterstitialAdManager::findProvider(const NetworkName& name) const {
    const auto found =
        std::ranges::find_if(adProviders_, [&](const AdNetworkBase* adapter) { return adapter->networkName == name; });
    return found == adProviders_.end() ? nullptr : *found;
}

// Never fails to give an adapter, provided that at least one has registered.
AdNetworkBase& InterstitialAdManager::resolve(const NetworkName& name) const {
    AdNetworkBase* const adapter = findProvider(name);
    ads::log(adapter ? "found network" : "network not found, using default");
    return adapter ? *adapter : *defaultProvider_;
}

// Counts the failure, remembers the network that failed, and shows another one at the location of
// the latest request. Does nothing before a network has been shown.
void InterstitialAdManager::showBackupAd() {
    if (!currentNetwork_)
        return;
    ads::log("showing backup ad. provider count:" + std::to_string(backupCount_));
    if (++backupCount_ > MAX_BACKUPS) {
        ads::log("Unable to show an ad");
        return;
    }
    failedNetworks_.push_back(currentNetwork_->networkName);

    if (AdNetworkBase* const drawn = drawBackup()) {
        showWith(*drawn);
        return;
    }
    // The count also serves as the index into the adapter list, so it has to be below the size
    // here.
    if (backupCount_ >= adProviders_.size()) {
        ads::log("no more backup ad providers.");
        return;
    }
    AdNetworkBase& next = *adProviders_[backupCount_++];
    ads::log("selected:" + next.networkName);
    if (next.networkName == networkMode_) {
        ads::log("This the primary network.  Selecting another.");
        // Starts over with a higher count, which is why this recursion ends at the limit or at the
        // end of the list.
        showBackupAd();
    } else {
        showWith(next);
    }
}

// Before the weights arrive, each draw gives the same mode. Once the network of that name has
// failed, all 100 draws are spent and the walk through the list takes over.
AdNetworkBase* InterstitialAdManager::drawBackup() const {
    for (int draw = 0; draw < MAX_BACKUP_DRAWS; ++draw) {
        const NetworkName name = selectNetwork();
        // An empty name ends the search at once, since resolve answers it with the default
        // adapter.
        if (!name || std::ranges::find(failedNetworks_, *name) == failedNetworks_.end())
            return &resolve(name);
        ads::log("Network:" + *name + " has already failed.  Trying for another.");
    }
    return nullptr;
}

void InterstitialAdManager::showWith(AdNetworkBase& adapter) {
    // Set before the call, because an adapter that fails during showAd may lead straight into
    // showBackupAd, which reads it.
    currentNetwork_ = &adapter;
    // A copy, since a request that is made meanwhile replaces the member.
    adapter.showAd(std::string(lastLocation_));
}

} // namespace wrapper
