/*
 * Keeps a plug-in browser in step with a stage: load() opens one for an address, its callbacks
 * turn into events that are dispatched later, and while the view is visible, each frame places the
 * browser over the viewport. load() and setVisible() may come in either order, because
 * followStage() does nothing without a browser and the next frame finds one that was opened since.
 */
#include "runtime/web/WebView.h"

#include "runtime/core/time/Scheduler.h"
#include "runtime/display/Stage.h"
#include "runtime/net/Url.h"
#include "runtime/system/Log.h"
#include "runtime/system/qt/StageWidget.h"
#include "runtime/web/qt/BrowserPlugin.h"

namespace runtime {

WebView::WebView(Stage& stage, const Rect& viewport) : stage_(stage), viewport_(viewport) {}

WebView::~WebView() = default;

// The browser calls back from inside its own code, where a listener that destroyed the view would
// destroy the browser too, so the event is posted.
template <class E>
void WebView::report(E event) {
    reports_ += post([this, event]() mutable {
        const auto keepAlive = weak_from_this().lock();
        dispatchEvent(event);
    });
}

void WebView::load(const std::string& url) {
    // The old browser goes first, so it can report nothing more; then its waiting reports go, so
    // none of them is taken for the new page's.
    browser_.reset();
    reports_.clear();

    const auto fail = [this](const std::string& reason) {
        report(ErrorEvent(ErrorEvent::FAILED, Error(reason, ErrorId::InputOutput)));
    };
    if (!isWebUrl(url)) {
        fail("No site is set for this page");
        return;
    }
    try {
        browser_ = openBrowser(url, {.onLoaded = [this] { report(Event(Event::COMPLETE)); },
                                     .onFailed = fail,
                                     .onLink = [this](const std::string& target) { report(LinkEvent(target)); }});
    } catch (const Error& error) {
        deviceLog("WebView", error.message());
        fail(error.message());
    }
}

void WebView::setVisible(bool visible) {
    visible_ = visible;
    following_ = visible ? onFrame([this] { followStage(); }) : Handle();
    // Shows or hides the browser at once instead of with the next frame.
    followStage();
}

std::string WebView::title() const {
    return browser_ ? browser_->title() : "";
}

std::string WebView::location() const {
    return browser_ ? browser_->location() : "";
}

void WebView::followStage() {
    if (!browser_)
        return;
    // A stage that has no widget is treated like a hidden view. If view.a is 1.5, a viewport 200
    // wide covers 300 window pixels at a zoom of 1.5, so the page keeps its 200 pixels.
    if (QWidget* window = visible_ ? StageWidget::of(stage_) : nullptr) {
        const Matrix view = stage_.viewMatrix();
        browser_->show(*window, view.map(viewport_), view.a);
    } else {
        browser_->hide();
    }
}

} // namespace runtime
