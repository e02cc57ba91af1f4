#pragma once

#include "runtime/display/Sprite.h"
#include "wrapper/ui/ICommand.h"

#include <memory>
#include <string>

namespace runtime {
class WebView;
}

namespace wrapper {

class AppContext;
class StatusText;

/// The more-games page: the maker's site, or a packaged picture where the store allows no links. It loads on reaching
/// the stage and ends on leaving it.
class MoreGamesShim : public runtime::Sprite {
public:
    static constexpr int VERSION = 2;

    /// `closeCommand` is to take the page off the stage. An empty `baseUrl` stands for the context's own site.
    MoreGamesShim(const runtime::Rect& rect, CommandPtr closeCommand, std::shared_ptr<AppContext> context,
                  std::string gameId, const std::string& baseUrl = {});

    std::string createUrl(const AppContext& context, const std::string& baseUrl) const;
    void dispose();

private:
    void onAddedToStage();
    void showPicture();
    void loadPage();
    void onPageLoaded();
    void onLoadError();
    void onLink(const std::string& target);
    void closeOnTap(DisplayObject& area);

    runtime::Rect area_;
    CommandPtr closeCommand_;
    std::shared_ptr<AppContext> context_;
    std::string gameId_;
    std::string url_;
    bool failed_ = false;
    std::shared_ptr<StatusText> status_;
    std::shared_ptr<runtime::WebView> webView_;
    runtime::Handle completion_;
    runtime::Handle closingTap_;
    runtime::HandleSet pageListeners_;
    runtime::HandleSet stageListeners_;
};

} // namespace wrapper
