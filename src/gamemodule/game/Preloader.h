#pragma once

#include "gamemodule/engine/playerUnique/InitPreloaderAssets.h"
#include "runtime/display/Clip.h"
#include "runtime/xml/XmlElement.h"

#include <memory>
#include <optional>

namespace gamemodule {

class Main;
class MenuScreenManager;

/// The module's root. On reaching the stage it sets the engine up, connects it to its host and shows the menu
/// "preloader"; startup() then hands over to Main.
class Preloader : public runtime::Clip {
public:
    /// Null until the preloader has reached the stage.
    static Preloader* REFERENCE();
    /// Builder mode, which an editor that hosts the engine turns on before it makes the preloader.
    static bool gameInBuilder();
    static void setGameInBuilder(bool inBuilder);

    Preloader();

    /// Makes the main object, loads the audio and menu packages and starts the game. Later calls do nothing.
    void startup();
    /// Whether the main object has taken over the display.
    bool handedOver() const;
    /// Follows the hand-over at once, or when the external scene document has arrived.
    bool gameBegun() const;

    /// Sets the game variables `fullPath` and `host` from the module's address; a packaged file has neither.
    void calculateHosts();
    /// Scales the module to the stage's width and stands it on the stage's bottom edge, where that is allowed.
    void sizeGame();

    /// The config document; in builder mode the editor sets it before the preloader reaches the stage.
    runtime::XmlElement gameData;
    /// The module and its external assets are all there.
    bool gameLoaded = false;

private:
    void start();
    void readConfig();
    void connectToHost();
    void listenToDisplay();
    void drawMenus();
    void checkLoading();
    void applyHandOverMode();
    void loadPackages();
    void showMain();

    runtime::SpritePtr baseLayer_;
    runtime::SpritePtr overlayLayer_;
    std::shared_ptr<MenuScreenManager> menuManager_;
    std::shared_ptr<Main> main_;
    std::optional<InitPreloaderAssets> assets_;
    bool startedUp_ = false;
    runtime::Handle arrival_;
    runtime::Handle continueAction_;
    runtime::Handle loadingCheck_;
    runtime::HandleSet handles_;
};

} // namespace gamemodule
