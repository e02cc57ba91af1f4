#pragma once

#include "runtime/display/Sprite.h"

#include <memory>

namespace gamemodule {

class GameManager;

/// The running game. It makes the sound manager at once, and begins when the preloader puts it on the stage.
class Main : public runtime::Sprite {
public:
    Main();

    /// Whether the game manager has begun, and so has read the save slot over the config's values.
    bool begun() const { return begun_; }

private:
    void start();
    void fetchSceneData();
    void begin();
    /// Adds this game's play elements, above the menus.
    void includeEngines();
    void onDeactivate();
    void onActivate();

    std::shared_ptr<GameManager> gameManager_;
    bool begun_ = false;
    runtime::Handle arrival_;
    runtime::HandleSet handles_;
};

} // namespace gamemodule
