/*
 * Fetches an advert feed, parses it and puts a rotator for its adverts into a container sprite on
 * the stage. The visible flag records whether the slot is wanted, so a feed that arrives while the
 * slot is hidden is built but not put on the stage. An online feed that fails or holds no adverts
 * leads to the packaged one. Shutting down cancels the request and blocks later loads.
 */
#include "wrapper/qmgamewrapper/promotion/InGameAd.h"

#include "runtime/display/Stage.h"
#include "runtime/net/Fetch.h"
#include "runtime/net/Url.h"
#include "wrapper/apis/QMGameDataAPI.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/context/AppContext.h"
#include "wrapper/qmgamewrapper/promotion/AdvertRotator.h"
#include "wrapper/qmgamewrapper/screens/DesignSpace.h"

namespace wrapper {

using namespace runtime;

namespace {

/// Just above the game or the picker.
constexpr std::size_t STAGE_INDEX = 1;

} // namespace

InGameAd::InGameAd(Stage& stage, std::shared_ptr<AppContext> context, std::string gameId)
    : stage_(stage), context_(std::move(context)), gameId_(std::move(gameId)) {}

InGameAd::~InGameAd() {
    removeContainer();
}

// Creates the container but leaves it off the stage; onFeed() adds it through showAd() once the
// rotator exists.
void InGameAd::loadAndShowAd(int xPos, int yPos) {
    if (disposed_)
        return;
    removeContainer();
    const Point scale = DesignSpace::scale();
    container_ = std::make_shared<Sprite>();
    // Design coordinates become stage coordinates: x 10 at a horizontal scale of 2 lies at 20. The
    // container is scaled as well, so its contents grow to match.
    container_->setPosition(xPos * scale.x, yPos * scale.y);
    container_->setScale(scale.x, scale.y);

    if (context_->useMoreGames) {
        const std::string url = context_->inGameAdURL + "&g=" + encodeUriComponent(gameId_);
        QMGameWrapper::textDebug("Loading Ad InGameAd: " + url);
        loadFeed(url);
    } else {
        QMGameWrapper::textDebug("loading:" + context_->localAdURL);
        log("loading:" + context_->localAdURL);
        loadFeed(context_->localAdURL);
    }
    visible_ = true;
}

void InGameAd::showAd() {
    visible_ = true;
    if (!container_)
        return;
    log("showingAd");
    stage_.addChildAt(container_, STAGE_INDEX);
}

void InGameAd::hideAd() {
    visible_ = false;
    if (!container_)
        return;
    log("hidingAd");
    container_->removeFromParent();
}

void InGameAd::showNextAd() {
    if (adRotator_)
        adRotator_->nextAdvert();
}

void InGameAd::shutdownAd() {
    QMGameWrapper::textDebug("shutting down ad");
    if (!container_)
        return;
    // Cancelled before the container goes, because onFeed() uses the container without checking
    // it.
    feedRequest_.cancel();
    removeContainer();
    disposed_ = true;
    visible_ = false;
    if (const auto rotator = std::exchange(adRotator_, nullptr))
        rotator->dispose();
}

void InGameAd::loadFeed(const std::string& url) {
    feedRequest_ = fetch({.url = url}, {.onComplete = [this](const Bytes& text) { onFeed(text); },
                                        .onError = [this](const Error& error) { onFeedError(error); }});
}

void InGameAd::loadFallback() {
    // The flag is set by the same step that tests it, so a packaged feed that is empty or fails in
    // its turn cannot start another round.
    if (!std::exchange(fallbackMade_, true))
        loadFeed(context_->localAdURL);
}

void InGameAd::onFeed(const std::string& text) {
    log("Ad Loaded successfully.");
    std::vector<XmlElement> adverts;
    try {
        adverts = XmlElement::parse(text).children("advert");
    } catch (const Error&) {
        return;
    }
    if (adverts.empty()) {
        loadFallback();
        return;
    }
    log("Creating ad rotator..");
    adRotator_ = container_->addChild(std::make_shared<AdvertRotator>(adverts, context_->urlHandler, gameId_));
    QMGameDataAPI::logStat(QMGameDataAPI::STAT_ADVERT_VIEW);
    // After hideAd() the rotator waits in its container until showAd() adds it.
    if (visible_)
        showAd();
}

void InGameAd::onFeedError(const Error& error) {
    if (fallbackMade_)
        return;
    log("[ERROR] could not load ad from server. We will load local version.:" + error.message());
    loadFallback();
}

// The member is emptied first and the local pointer keeps the sprite alive while it leaves its
// parent. With no container it does nothing, so repeated calls do no harm.
void InGameAd::removeContainer() {
    if (const auto container = std::exchange(container_, nullptr))
        container->removeFromParent();
}

} // namespace wrapper
