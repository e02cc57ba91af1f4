#pragma once

#include "runtime/display/Stage.h"
#include "wrapper/qmgamewrapper/controllers/AppController.h"

#include <memory>
#include <string>

namespace runtime {
class Error;
class Loader;
} // namespace runtime

namespace wrapper {

class DailyLevelUpdater;
class PickerPages;

/// The controller of a build with several games: the player starts each from the picker, and returns there.
class MultiAppController : public AppController {
public:
    MultiAppController(runtime::Stage& stage, runtime::Rect screenRect, std::shared_ptr<AppContext> context);
    ~MultiAppController() override;

    void start() override;
    void hidePicker();
    void showPicker();
    void showMoreGamesCategory(const std::string& catName);
    void showMoreGames(const std::string& catName = {}, const std::string& newBaseUrl = {}) override;
    void closeMoreGames() override;
    void shutDownAd();

protected:
    void onMainKeyDown(runtime::KeyEvent& ke) override;
    void onGameQuit() override;

private:
    void onWaitOver();
    void loadPicker();
    void onPickerError(const runtime::Error& error);
    void placePicker();
    void onPickerLoaded();
    bool pickerOnStage() const;
    void logScaleMode(const std::string& lead) const;

    std::shared_ptr<runtime::Loader> loader_;
    std::unique_ptr<PickerPages> pages_;
    std::unique_ptr<DailyLevelUpdater> updater_;
    /// What the stage returns to after a game.
    runtime::ScaleMode pickerScaleMode_;
    runtime::HandleSet startSteps_;
};

} // namespace wrapper
