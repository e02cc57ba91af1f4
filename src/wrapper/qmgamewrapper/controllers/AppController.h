#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/Handle.h"
#include "wrapper/qmgamewrapper/hosting/LogFunction.h"

#include <memory>
#include <string>

namespace runtime {
class FileSource;
class KeyEvent;
class Sprite;
class Stage;
} // namespace runtime

namespace wrapper {

class AppContext;
class GameWrapper;
class MoreGamesShim;
class TestHarness;

/// Turns the app's life into the container protocol: pause and resume, the back key, the more-games panel and quitting.
class AppController {
public:
    AppController(runtime::Stage& stage, runtime::Rect screenRect, std::shared_ptr<AppContext> context);
    AppController(const AppController&) = delete;
    AppController& operator=(const AppController&) = delete;
    virtual ~AppController();

    virtual void start() {}
    void loadGame(const std::string& gameURL);
    void loadGame(const runtime::FileSource& game);
    void pauseGame();
    void resumeGame();
    void quitGame();
    void quitApp();
    void notifyGame(std::string_view e);
    /// An empty `newBaseUrl` means the context's own address. The panel has no use for the category.
    virtual void showMoreGames(const std::string& catName = {}, const std::string& newBaseUrl = {});
    virtual void closeMoreGames();

    const std::unique_ptr<GameWrapper> gameWrapper;
    LogFunction log;

protected:
    enum class BackKey {
        /// Another key, or one that the more-games panel or the game has taken.
        Settled,
        /// The game's flag `gameHandlesBackButton` is false.
        Declined,
        /// The game has no such flag.
        NotAsked,
        NoGame,
    };

    /// Hears every key of the application.
    virtual void onMainKeyDown(runtime::KeyEvent& ke);
    /// What quitting the game means for this build.
    virtual void onGameQuit();
    void simulateBackButton();
    /// Offers the back key to the more-games panel and then to the game.
    BackKey offerBackKey(runtime::KeyEvent& ke);
    /// Keeps the key from the stage and from the system.
    static void consume(runtime::KeyEvent& ke);

    runtime::Stage& stage_;
    runtime::Rect screenRect_;
    std::shared_ptr<AppContext> context_;
    /// Null unless the context is one for testing.
    std::unique_ptr<TestHarness> harness_;
    bool showingMoreGames_ = false;

private:
    void createConsole();
    void removeMoreGamesPanel();
    void onDeactivate();
    void onActivate();
    void restoreOrientation();
    void showResumeOverlay();
    void activateGame();
    void onGameEvent(const std::string& e);

    bool isStageActive_ = true;
    std::shared_ptr<MoreGamesShim> moreGamesShim_;
    std::shared_ptr<runtime::Sprite> resumeOverlaySprite_;
    runtime::Handle pendingResume_;
    runtime::HandleSet listeners_;
};

} // namespace wrapper
