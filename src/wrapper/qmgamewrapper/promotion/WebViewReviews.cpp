/*
 * Loads a page at once and shows either the page or a connection message, depending on how the
 * load went. Load events set the state, show() and hide() set the hidden flag, and both paths end
 * in update(), which works out from the two what is on view. While loading, neither the page nor
 * the message appears.
 */
#include "wrapper/qmgamewrapper/promotion/WebViewReviews.h"

#include "runtime/display/Stage.h"
#include "runtime/web/WebView.h"
#include "wrapper/qmgamewrapper/promotion/StatusText.h"
#include "wrapper/qmgamewrapper/urlHandlers/IURLHandler.h"

namespace wrapper {

using namespace runtime;

WebViewReviews::WebViewReviews(Stage& stage, const Rect& rect, std::shared_ptr<IURLHandler> urlHandler,
                               const std::string& startUrl)
    : stage_(stage), webView_(std::make_shared<WebView>(stage, rect)), status_(std::make_shared<StatusText>(rect)) {
    // The message is prepared now but joins the stage only after a failure.
    status_->say("Please check your internet connection.");
    listeners_ += webView_->addEventListener(Event::COMPLETE, [this] { enter(State::Loaded); });
    listeners_ += webView_->addEventListener(ErrorEvent::FAILED, [this] { enter(State::Failed); });
    // The closure owns the handler, so this class keeps no pointer to it.
    listeners_ += webView_->addEventListener(LinkEvent::FOLLOWED, [handler = std::move(urlHandler)](LinkEvent& link) {
        handler->handleURL(SimpleURL::parseString(link.target));
    });
    webView_->load(startUrl);
}

WebViewReviews::~WebViewReviews() {
    // The stage may still hold the message, which would otherwise outlast this object.
    status_->removeFromParent();
}

void WebViewReviews::show() {
    hidden_ = false;
    update();
}

void WebViewReviews::hide() {
    hidden_ = true;
    update();
}

void WebViewReviews::enter(State state) {
    state_ = state;
    update();
}

void WebViewReviews::update() {
    webView_->setVisible(!hidden_ && state_ == State::Loaded);
    // Just above the picker, so that overlays cover the message.
    if (!hidden_ && state_ == State::Failed)
        stage_.addChildAt(status_, 1);
    else
        status_->removeFromParent();
}

} // namespace wrapper
