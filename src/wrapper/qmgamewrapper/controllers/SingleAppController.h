#pragma once

#include "wrapper/qmgamewrapper/controllers/AppController.h"
#include "wrapper/qmgamewrapper/hosting/GameWrapper.h"

namespace wrapper {

/// The controller of a build that is one game: the app ends when the game quits.
class SingleAppController : public AppController {
public:
    using AppController::AppController;

    void start() override { loadGame(GameWrapper::GAME_URL); }

protected:
    void onGameQuit() override {
        AppController::onGameQuit();
        quitApp();
    }
};

} // namespace wrapper
