/*
 * Fills an area with either a web page or a packaged picture, and runs the close command when the
 * player is done. The choice is made when the sprite reaches the stage. A page stays behind the
 * status text until it completes; a failure hides it and turns the whole sprite into a closing
 * button. Links in the page either close it or go to the app context. Leaving the stage drops the
 * listeners and the web view.
 */
#include "wrapper/qmgamewrapper/promotion/MoreGamesShim.h"

#include "runtime/display/input/PointerEvent.h"
#include "runtime/modules/Loader.h"
#include "runtime/system/Log.h"
#include "runtime/web/WebView.h"
#include "wrapper/apis/QMGameDataAPI.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/context/AppContext.h"
#include "wrapper/qmgamewrapper/promotion/StatusText.h"
#include "wrapper/qmgamewrapper/screens/DesignSpace.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

#include <algorithm>
#include <array>

namespace wrapper {

using namespace runtime;

namespace {

constexpr Rgb BACKGROUND = 0xF3F3F3;
constexpr std::array<std::string_view, 3> CLOSE_ADDRESSES{"http://wrapper.close", "http://wrapper.close/",
                                                          "wrapper://close/"};

// In "gpu" mode the offset comes off both top and bottom: with an offset of 20, a rectangle at y 0
// and 480 high becomes y 20 and 440 high.
Rect pageArea(Rect rect, const AppContext& context) {
    if (QMGameWrapper::instance().renderMode == "gpu") {
        rect.y += context.yOffset;
        rect.height -= 2 * context.yOffset;
    }
    return rect;
}

} // namespace

// The members are initialised in the order of their declaration, which matters here: the area
// reads the context before it is moved from, the address needs the stored context and game id, and
// the status text needs the area.
MoreGamesShim::MoreGamesShim(const Rect& rect, CommandPtr closeCommand, std::shared_ptr<AppContext> context,
                             std::string gameId, const std::string& baseUrl)
    : area_(pageArea(rect, *context)), closeCommand_(std::move(closeCommand)), context_(std::move(context)),
      gameId_(std::move(gameId)), url_(createUrl(*context_, baseUrl)), status_(std::make_shared<StatusText>(area_)) {
    QMGameWrapper::textDebug("MoreGames URL: " + url_);
    graphics().fillRect(area_, SolidFill{BACKGROUND});
    addChild(status_);
    stageListeners_ += addEventListener(ADDED_TO_STAGE, [this] { onAddedToStage(); });
    stageListeners_ += addEventListener(REMOVED_FROM_STAGE, [this] { dispose(); });
}

// With base B, platform P and game G the result is "B/v/2/P/G/". A developer D other than
// "default" adds "D/" at the end. It reads gameId_, which must be set before the constructor calls
// this.
std::string MoreGamesShim::createUrl(const AppContext& context, const std::string& baseUrl) const {
    std::string url = (baseUrl.empty() ? context.moreGamesBaseURL : baseUrl) + "/v/" + std::to_string(VERSION) + "/" +
                      context.getPlatformName() + "/" + gameId_ + "/";
    if (context.developer && context.developer != "default")
        url += *context.developer + "/";
    return url;
}

void MoreGamesShim::dispose() {
    completion_.cancel();
    closingTap_.cancel();
    pageListeners_.clear();
    webView_.reset();
}

void MoreGamesShim::onAddedToStage() {
    // Setting "loc" at "true" chooses the picture even where links are allowed.
    if (!context_->useMoreGames || ALSettings::getSetting("loc") == "true")
        showPicture();
    else
        loadPage();
    QMGameDataAPI::logStat(QMGameDataAPI::STAT_MOREGAMES_OPEN);
}

void MoreGamesShim::showPicture() {
    DesignSpace::stretch(*this);
    const auto picture = addChild(std::make_shared<Loader>());
    picture->load(DesignSpace::landscape() ? "moregamesL.jpg" : "moregamesP.jpg");
    closeOnTap(*picture);
    // A missing picture leaves nothing to tap, so the closing tap moves to the whole sprite.
    pageListeners_ += picture->addEventListener(ErrorEvent::FAILED, [this](const ErrorEvent& event) {
        deviceLog(QMGameWrapper::LOG_TAG, "[ERROR] could not load the more-games picture: " + event.error.message());
        closeOnTap(*this);
    });
}

void MoreGamesShim::loadPage() {
    status_->say("Loading...");
    failed_ = false;
    webView_ = std::make_shared<WebView>(*stage(), area_);
    // Held apart from the other page listeners so that onPageLoaded() can end it alone while links
    // and failures are still heard.
    completion_ = webView_->addEventListener(Event::COMPLETE, [this] { onPageLoaded(); });
    pageListeners_ += webView_->addEventListener(ErrorEvent::FAILED, [this] { onLoadError(); });
    pageListeners_ += webView_->addEventListener(LinkEvent::FOLLOWED, [this](LinkEvent& link) { onLink(link.target); });
    webView_->load(url_);
}

void MoreGamesShim::onPageLoaded() {
    QMGameWrapper::textDebug("load complete with page title:" + webView_->title());
    QMGameWrapper::textDebug("load complete with location:" + webView_->location());
    completion_.cancel();
    // A completion that follows a failure must not uncover the page over the error message.
    webView_->setVisible(!failed_);
}

void MoreGamesShim::onLoadError() {
    failed_ = true;
    webView_->setVisible(false);
    QMGameWrapper::textDebug("load error on more games page.");
    status_->say("This feature requires an internet connection.\nPlease use your back button to return to the game.");
    closeOnTap(*this);
}

void MoreGamesShim::onLink(const std::string& target) {
    // The close command takes this sprite off the stage, which may drop the last other reference
    // to it; this one keeps it alive until the handler returns.
    const auto keepAlive = shared();
    if (std::ranges::find(CLOSE_ADDRESSES, toLower(target)) != CLOSE_ADDRESSES.end())
        closeCommand_->execute();
    else
        context_->openLink(target);
}

void MoreGamesShim::closeOnTap(DisplayObject& area) {
    closingTap_ = area.addEventListener(PointerEvent::CLICK, [this] { closeCommand_->execute(); });
}

} // namespace wrapper
