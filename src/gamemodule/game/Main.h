#pragma once

#include "runtime/display/Sprite.h"

#include <memory>

namespace gamemodule {

class GameManager;
class SoundManager;

/// The running game. It makes the sound manager at once, and begins when the preloader puts it on the stage.
class Main : public runtime::Sprite {
public:
    Main();

private:
    void start();
    void fetchSceneData();
    void begin();
    /// Adds this game's play elements, above the menus.
    void includeEngines();
    void onDeactivate();
    void onActivate();

    SoundManager& sound_;
    std::shared_ptr<GameManager> gameManager_;
    runtime::Handle arrival_;
    runtime::HandleSet handles_;
};

} // namespace gamemodule
