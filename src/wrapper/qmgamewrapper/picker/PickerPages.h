#pragma once

#include "runtime/core/values/Function.h"
#include "runtime/display/Sprite.h"
#include "wrapper/qmgamewrapper/picker/PlayerNameField.h"

#include <memory>
#include <string>

namespace wrapper {

class AppContext;
class InGameAd;
class MultiAppController;
class WebViewReviews;

/// Gives the picker's children their behaviour by their names, which docs/promotion.md lists, and keeps the house
/// advert and the news view that lie over its pages.
class PickerPages {
public:
    PickerPages(MultiAppController& controller, runtime::Stage& stage, std::shared_ptr<AppContext> context);
    ~PickerPages();

    void adopt(runtime::SpritePtr root);

    // Each does nothing unless the current page has such a place.
    void hideAd();
    /// With the next advert.
    void showAdAgain();
    void shutDownAd();
    void hideNews();
    void showNewsAgain();

private:
    struct Child;

    void search(const runtime::DisplayObject& container);
    void visit(const runtime::DisplayObjectPtr& object, bool searched);
    void applyRules(const Child& child);

    void reportGameState(const Child& child);
    void placeAd(const Child& child);
    void placeNews(const Child& child);
    void bindGameButton(const Child& child);
    void bindButton(const Child& child, runtime::Function action);

    void showPage(const std::string& id);
    void showNextAd();
    void openPurchasePage(const std::string& packageName);

    MultiAppController& controller_;
    runtime::Stage& stage_;
    std::shared_ptr<AppContext> context_;
    runtime::SpritePtr root_;
    runtime::DisplayObjectPtr currentPage_;
    PlayerNameField playerName_;
    std::unique_ptr<InGameAd> inGameAd_;
    std::unique_ptr<WebViewReviews> news_;
    /// The current page has a place for the news.
    bool showingReview_ = false;
};

} // namespace wrapper
