#include "wrapper/qmgamewrapper/picker/MultiAppController.h"

#include "runtime/core/time/Scheduler.h"
#include "runtime/modules/Loader.h"
#include "runtime/system/Log.h"
#include "wrapper/qmgamewrapper/FileStorage.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/daily/DailyLevelUpdater.h"
#include "wrapper/qmgamewrapper/picker/PickerPages.h"
#include "wrapper/qmgamewrapper/screens/Centring.h"
#include "wrapper/qmgamewrapper/screens/DesignSpace.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

namespace wrapper {

using namespace runtime;

namespace {

constexpr double START_DELAY = 500;
constexpr char PICKER_URL[] = "combopicker.qmm";
constexpr char DAILY_SET[] = "gmd";
constexpr char SCALE_MODE_LINE[] = "Stage scaling mode is:";
constexpr char RESTORED_LINE[] = "MultiAppController.onGameQuit after restoring stage it is:";

double scaleSetting(std::string_view key) {
    return toNumber(ALSettings::getSetting(key).value_or("1"));
}

} // namespace

MultiAppController::MultiAppController(Stage& stage, Rect screenRect, std::shared_ptr<AppContext> context)
    : AppController(stage, screenRect, std::move(context)), loader_(std::make_shared<Loader>()),
      pages_(std::make_unique<PickerPages>(*this, stage, context_)), pickerScaleMode_(stage.scaleMode()) {}

MultiAppController::~MultiAppController() = default;

void MultiAppController::start() {
    QMGameWrapper::textDebug("starting wait timer");
    startSteps_ += delayedCall(START_DELAY, [this] { onWaitOver(); });
}

void MultiAppController::hidePicker() {
    log("hiding picker");
    loader_->removeFromParent();
    pages_->hideAd();
    pages_->hideNews();
}

void MultiAppController::showPicker() {
    QMGameWrapper::textDebug("showing picker");
    logScaleMode(RESTORED_LINE);
    stage_.addChildAt(loader_, 0);
    pages_->showAdAgain();
    pages_->showNewsAgain();
}

void MultiAppController::showMoreGamesCategory(const std::string& catName) {
    showMoreGames(catName);
}

void MultiAppController::showMoreGames(const std::string& catName, const std::string& newBaseUrl) {
    pages_->hideNews();
    AppController::showMoreGames(catName, newBaseUrl);
}

void MultiAppController::closeMoreGames() {
    if (pickerOnStage())
        pages_->showNewsAgain();
    AppController::closeMoreGames();
}

void MultiAppController::shutDownAd() {
    pages_->shutDownAd();
}

void MultiAppController::onMainKeyDown(KeyEvent& ke) {
    const BackKey outcome = offerBackKey(ke);
    if (outcome == BackKey::Declined)
        QMGameWrapper::textDebug("Game is not handling handling back button so we default to normal behaviour.");
    if ((outcome == BackKey::Declined || outcome == BackKey::NoGame) && !pickerOnStage()) {
        onGameQuit();
        consume(ke);
    }
}

void MultiAppController::onGameQuit() {
    logScaleMode("MultiAppController.onGameQuit stage scaling mode is:");
    QMGameWrapper::textDebug("Stage scaleX:" + toText(stage_.scaleX()) + "  Stage scaleY:" + toText(stage_.scaleY()));
    AppController::onGameQuit();
    stage_.setScaleMode(pickerScaleMode_);
    logScaleMode(RESTORED_LINE);
    showPicker();
}

void MultiAppController::onWaitOver() {
    if (ALSettings::getSetting("dup"))
        updater_ = std::make_unique<DailyLevelUpdater>(stage_, DAILY_SET, [this] { loadPicker(); });
    else
        loadPicker();
}

void MultiAppController::loadPicker() {
    updater_.reset();
    startSteps_ += loader_->addEventListener(Event::COMPLETE, [this] { onPickerLoaded(); });
    startSteps_ +=
        loader_->addEventListener(ErrorEvent::FAILED, [this](const ErrorEvent& event) { onPickerError(event.error); });
    loader_->setScale(scaleSetting("cox"), scaleSetting("coy"));
    stage_.addChildAt(loader_, 0);
    FileSource picker = FileStorage::getFileSource(PICKER_URL);
    QMGameWrapper::textDebug("Loading picker:" + picker.address());
    logScaleMode(SCALE_MODE_LINE);
    loader_->load(std::move(picker));
}

void MultiAppController::onPickerError(const Error& error) {
    deviceLog(QMGameWrapper::LOG_TAG,
              std::string("[ERROR] could not load picker '") + PICKER_URL + "': " + error.message());
}

void MultiAppController::placePicker() {
    if (!DesignSpace::stretched()) {
        centreOrStretch(*loader_, stage_);
        return;
    }
    QMGameWrapper::textDebug("Combo Picker has loaded.");
    logScaleMode(SCALE_MODE_LINE);
    // "csc" is for a picker that was drawn in landscape, whatever the orientation of the app.
    if (ALSettings::getSetting("csc") == "true")
        loader_->setScale(stage_.stageWidth() / 1024, stage_.stageHeight() / 600);
}

void MultiAppController::onPickerLoaded() {
    placePicker();
    pickerScaleMode_ = stage_.scaleMode();
    if (const auto root = std::dynamic_pointer_cast<Sprite>(loader_->content()))
        pages_->adopt(root);
}

bool MultiAppController::pickerOnStage() const {
    return loader_->stage() != nullptr;
}

void MultiAppController::logScaleMode(const std::string& lead) const {
    QMGameWrapper::textDebug(lead + std::string(toText(stage_.scaleMode())));
}

} // namespace wrapper
