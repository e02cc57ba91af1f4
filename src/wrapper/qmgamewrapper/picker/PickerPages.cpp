#include "wrapper/qmgamewrapper/picker/PickerPages.h"

#include "runtime/modules/Module.h"
#include "runtime/net/Url.h"
#include "runtime/system/Descriptor.h"
#include "wrapper/apis/QMGameDataAPI.h"
#include "wrapper/qmgamewrapper/FileStorage.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/context/AppContext.h"
#include "wrapper/qmgamewrapper/overlays/OverlayManager.h"
#include "wrapper/qmgamewrapper/picker/MultiAppController.h"
#include "wrapper/qmgamewrapper/promotion/InGameAd.h"
#include "wrapper/qmgamewrapper/promotion/WebViewReviews.h"
#include "wrapper/qmgamewrapper/promotion/WholeUnits.h"
#include "wrapper/qmgamewrapper/screens/MovieSearch.h"
#include "wrapper/ui/InlineCommand.h"
#include "wrapper/ui/StageButtonAdapter.h"
#include "wrapper/ui/StartGameCommand.h"

namespace wrapper {

using namespace runtime;

/// A child with the parts of its name, "kind_action_parameter". A part that is missing is empty.
struct PickerPages::Child {
    DisplayObject& object;
    std::string kind;
    std::string action;
    std::string parameter;
};

PickerPages::PickerPages(MultiAppController& controller, Stage& stage, std::shared_ptr<AppContext> context)
    : controller_(controller), stage_(stage), context_(std::move(context)) {}

PickerPages::~PickerPages() = default;

void PickerPages::adopt(SpritePtr root) {
    root_ = std::move(root);
    search(*root_);
}

void PickerPages::hideAd() {
    if (inGameAd_)
        inGameAd_->hideAd();
}

void PickerPages::showAdAgain() {
    showNextAd();
    if (inGameAd_)
        inGameAd_->showAd();
}

void PickerPages::shutDownAd() {
    if (const auto ad = std::exchange(inGameAd_, nullptr))
        ad->shutdownAd();
}

void PickerPages::hideNews() {
    if (showingReview_)
        news_->hide();
}

void PickerPages::showNewsAgain() {
    if (showingReview_)
        news_->show();
}

void PickerPages::search(const DisplayObject& container) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&container))
        searchMovie(*sprite, std::bind_front(&PickerPages::visit, this), {.name = "combo picker"});
}

void PickerPages::visit(const DisplayObjectPtr& object, bool searched) {
    if (const auto field = std::dynamic_pointer_cast<TextField>(object)) {
        if (field->name() == "txt_playerName")
            playerName_.bind(field);
        else if (field->name() == "txt_deviceId")
            playerName_.bindDeviceId(field);
    }

    auto parts = split(object->name(), "_");
    parts.resize(3);
    const Child child{*object, parts[0], parts[1], parts[2]};
    if (child.kind != "page") {
        applyRules(child);
    } else if (object->visible()) {
        currentPage_ = object;
        if (!searched)
            search(*object);
    }
}

void PickerPages::applyRules(const Child& child) {
    const std::string& parameter = child.parameter;
    const auto button = [&](Function action) { return [this, &child, action] { bindButton(child, action); }; };
    const struct {
        std::string_view kind;
        std::string_view action;
        std::function<void()> apply;
        /// When it is given, the rule needs a parameter, and this follows the name in the line that says so.
        std::string_view complaint;
    } rules[] = {
        {"event", "reportGameState", [&] { reportGameState(child); }},
        {"content", "", nullptr, "is a content type but does not have additional parameters"},
        {"content", "ad300x250", [&] { placeAd(child); },
         "is an game ad but does not have all the needed information.  Format should be content_ad300x250_{type}"},
        {"content", "webview", [&] { placeNews(child); }},
        {"btn", "", nullptr, "is a btn type but does not have additional parameters"},
        {"btn", "showpage", button([this, parameter] { showPage(parameter); }),
         "is btn of type showpage but does not have a page number.  Format should be btn_showpage_[pageNum]"},
        {"btn", "showNextAd", button([this] { showNextAd(); })},
        {"btn", "moregamescategory", button([this, parameter] { controller_.showMoreGamesCategory(parameter); }),
         "is btn of type moregamescategory but does not have the category name.  Format should be "
         "btn_moregamescategory_[categoryname]"},
        {"btn", "moregames", button([this] { controller_.showMoreGames(); })},
        {"btn", "quit", button([this] { controller_.quitApp(); })},
        {"btn", "openapppurchasepage", button([this, parameter] { openPurchasePage(parameter); }),
         "is btn of type openAppPurchasePage but does not have the app name.  Format should be "
         "btn_openapppurchasepage_[appname]"},
        {"btn", "loadgame", [&] { bindGameButton(child); },
         "is btn of type loadgame but does not have the game name.  Format should be "
         "btn_loadgame_[module name without the extension]"},
    };

    for (const auto& rule : rules) {
        if (rule.kind != child.kind || rule.action != child.action)
            continue;
        if (rule.apply && (rule.complaint.empty() || !parameter.empty()))
            rule.apply();
        else
            controller_.log("Error: " + child.object.name() + " " + std::string(rule.complaint));
    }
}

void PickerPages::reportGameState(const Child& child) {
    if (!child.parameter.empty())
        OverlayManager::checkOverlaysWithGameLocation(child.parameter == "mainMenu" ? "main_menu" : child.parameter);
}

void PickerPages::placeAd(const Child& child) {
    if (!child.object.parent()->visible())
        return;
    inGameAd_ = std::make_unique<InGameAd>(stage_, context_, child.parameter);
    inGameAd_->log = controller_.log;
    inGameAd_->loadAndShowAd(toInt(roundHalfUp(child.object.x())), toInt(roundHalfUp(child.object.y())));
}

void PickerPages::placeNews(const Child& child) {
    if (child.parameter.empty())
        return;
    const std::string url = buildSetting("gameDataServer") + "/newsfeed/" + context_->getPlatformName() + "/" +
                            encodeUriComponent(child.parameter);
    controller_.log("Opening newsfeed to " + url);
    const DisplayObject& place = child.object;
    if (!place.parent()->visible())
        return;

    const Rect area{roundHalfUp(place.x()), roundHalfUp(place.y() + context_->yOffset), roundHalfUp(place.width()),
                    roundHalfUp(place.height())};
    controller_.log("showing web view:(x=" + toText(area.x) + ", y=" + toText(area.y) + ", w=" + toText(area.width) +
                    ", h=" + toText(area.height) + ")");
    if (!news_)
        news_ = std::make_unique<WebViewReviews>(stage_, area, context_->urlHandler, url);
    showingReview_ = true;
    news_->show();
}

void PickerPages::bindGameButton(const Child& child) {
    FileSource game = FileStorage::getFileSource(child.parameter + MODULE_EXTENSION);
    StageButtonAdapter::bind(child.object, std::make_shared<StartGameCommand>(std::move(game), controller_));
}

void PickerPages::bindButton(const Child& child, Function action) {
    StageButtonAdapter::bind(child.object, std::make_shared<InlineCommand>(child.action, std::move(action)));
}

void PickerPages::showPage(const std::string& id) {
    const DisplayObjectPtr page = root_->childByName("page_" + id);
    if (!page)
        return;
    shutDownAd();
    hideNews();
    showingReview_ = false;
    if (currentPage_)
        currentPage_->setVisible(false);
    currentPage_ = page;
    page->setVisible(true);
    search(*page);
}

void PickerPages::showNextAd() {
    if (inGameAd_)
        inGameAd_->showNextAd();
}

void PickerPages::openPurchasePage(const std::string& packageName) {
    QMGameWrapper::textDebug("open app purchase:" + packageName);
    const auto link = context_->findDirectLink(packageName);
    if (!link) {
        controller_.log("Unable to determine link URL when trying to open app purchase page for: " + packageName);
        return;
    }
    QMGameDataAPI::logStat(QMGameDataAPI::STAT_OPEN_APP_PURCHASE_PAGE, packageName);
    context_->openLink(*link);
}

} // namespace wrapper
