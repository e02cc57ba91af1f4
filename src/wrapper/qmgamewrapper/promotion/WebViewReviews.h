#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/Handle.h"

#include <memory>
#include <string>

namespace runtime {
class Stage;
class WebView;
} // namespace runtime

namespace wrapper {

class IURLHandler;
class StatusText;

/// The maker's news page in a rectangle of the stage. It loads at once and appears when it has loaded, unless it is
/// hidden by then. Every link opens outside it.
class WebViewReviews {
public:
    WebViewReviews(runtime::Stage& stage, const runtime::Rect& rect, std::shared_ptr<IURLHandler> urlHandler,
                   const std::string& startUrl);
    ~WebViewReviews();

    void show();
    void hide();

private:
    enum class State { Loading, Loaded, Failed };

    void enter(State state);
    void update();

    runtime::Stage& stage_;
    std::shared_ptr<runtime::WebView> webView_;
    std::shared_ptr<StatusText> status_;
    State state_ = State::Loading;
    bool hidden_ = false;
    runtime::HandleSet listeners_;
};

} // namespace wrapper
