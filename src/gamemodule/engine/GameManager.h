#pragma once

#include "runtime/display/Sprite.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace gamemodule {

class MenuScreenManager;
class SoundManager;

/// The running game's menus and the flow between them, steered by actions. Lives as long as the module.
class GameManager : public runtime::Sprite {
public:
    explicit GameManager(SoundManager& sound) : sound_(sound) {}

    /// Registers the actions, starts the music, reads the save slot and shows the menu "root".
    void begin();

    /// An id that no level has is logged and changes nothing.
    void showSceneNum(double levelId, const std::string& menuName);
    /// In the menu that the game variable `currentMode` names.
    void setScene(double levelId);
    /// Shows the menu once the scene's package is there. The current menu stays until then, and when the package fails.
    /// Of several requests that wait, the last one counts. A name that names no menu means the first that hosts play.
    void showScene(const std::string& sceneName, const std::string& menuName);
    void levelDataLoaded();

private:
    enum class Package { Loading, Loaded };

    void registerActions();
    void onPackageLoaded(const std::string& sceneName);
    void onPackageFailed(const std::string& sceneName);
    void continueGame();
    void endGame();
    void toggleMusic();
    void toggleSounds();
    void toggleFullScreen();
    void resumeMusic();

    SoundManager& sound_;
    std::shared_ptr<MenuScreenManager> menus_;
    std::map<std::string, Package> scenesLoaded_;
    std::optional<std::string> awaitedScene_;
    std::string menuLevelToShow_;
    runtime::HandleSet actions_;
};

} // namespace gamemodule
