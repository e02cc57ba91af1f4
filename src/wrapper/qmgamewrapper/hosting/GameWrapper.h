#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/Handle.h"
#include "runtime/core/values/Value.h"
#include "runtime/storage/FileSource.h"
#include "wrapper/qmgamewrapper/hosting/ContainerProtocol.h"
#include "wrapper/qmgamewrapper/hosting/InstalledPackages.h"
#include "wrapper/qmgamewrapper/hosting/LogFunction.h"
#include "wrapper/qmgamewrapper/hosting/Signaller.h"

#include <memory>
#include <optional>

namespace runtime {
class ErrorEvent;
class Stage;
} // namespace runtime

namespace wrapper {

class ApiProxy;
class AppContext;
class AppController;
class IGameServicesAPI;
class InGameAd;
class LocalLoader;
class Splash;

/// The host of one game module at a time; its controller keeps it for the whole run.
///
/// GameWrapper.cpp loads and unloads, GameWrapperCommands.cpp answers the game's commands, and
/// GameWrapperServices.cpp leads to the wrapper's services. Any call into the game may end in shutdownGame().
class GameWrapper : public ContainerProtocol {
public:
    static constexpr char GAME_URL[] = "game.qmm";

    /// The host of the app's controller; null until start-up has made that.
    static GameWrapper* current();

    /// `screenRect` has no effect: a game is placed by the app object's `originalScreenRect`.
    GameWrapper(runtime::Stage& stage, runtime::Rect screenRect, std::shared_ptr<AppContext> context,
                AppController& controller);
    GameWrapper(const GameWrapper&) = delete;
    GameWrapper& operator=(const GameWrapper&) = delete;
    ~GameWrapper();

    /// The splash comes first, unless the context skips it. A game that is still hosted is shut down.
    void loadGame(const std::string& url);
    /// The same for a module that a downloaded copy may stand in for.
    void loadGame(runtime::FileSource game);
    /// Safe in every state, and from inside the game's own call: nothing of the game runs afterwards.
    void shutdownGame();
    bool showingSplash() const { return splash_ != nullptr; }
    void onDSOReady();
    void onDSOFailed();

    /// Sends a container message. It is dropped while no game is connected.
    void notifyGame(std::string_view event);
    /// Throws an Error while no game is connected.
    void sendPlatformToGame(std::shared_ptr<AppContext> context);
    /// Handles a game command, and then passes its name to `signaller`.
    void onGameApiEvent(const std::string& command, const std::string& gameId, const runtime::Arguments& args);
    /// Opens the store page of another app, or the more-games panel in a context that has no store.
    void onOpenAppPurchasePage(const std::string& packageName);

    /// Tells every service, in a fixed order.
    void reportGameState(const std::string& gameState);
    /// In the desktop context these four reach no service, and show what would have happened.
    void displayScoreboard(const std::string& scoreboardId);
    void submitScore(const std::string& scoreboardId, double score, const std::string& extra);
    void grantAchievement(const std::string& achievementId);
    void showAdvertisement(const std::string& location);

    runtime::Stage& stage;
    /// Each is empty while no module is hosted; `apiProxy` also until it has loaded.
    std::optional<std::string> gameURL;
    std::shared_ptr<LocalLoader> gameLoader;
    std::unique_ptr<ApiProxy> apiProxy;
    /// Null until start-up sets it.
    std::shared_ptr<IGameServicesAPI> gameServicesAPI;
    InstalledPackages packages;
    Signaller signaller;
    LogFunction log;

private:
    void loadAndShowSplash();
    void onSplashComplete();
    void removeSplash();
    void startLoadGame();
    void loadAndShowGame();
    void loadModule();
    void placeGame();
    void onGameLoaded();
    void connect(std::shared_ptr<runtime::Object> apiClass);
    void configureButtons(const runtime::Object& apiClass);
    void showGame();
    void onGameLoadError(const std::string& reason);
    void onGameError(const runtime::ErrorEvent& event);

    void logFromGame(const std::string& text);
    void onCustomCommand(const std::string& name);
    void onGamePause();
    void onGameResume();
    void showHouseAd(int x, int y);
    void showNextHouseAd();
    void removeHouseAd();

    /// Gives false, and does nothing, outside the desktop context.
    bool simulateOnDesktop(const std::string& message);
    /// To both `log` and the debug log.
    void report(const std::string& text);

    std::shared_ptr<AppContext> context_;
    AppController& appController_;
    std::shared_ptr<runtime::Object> wrapperAPI_;
    /// Where `gameURL` comes from. The loader keeps its own copy, which decides whether a download gives way.
    runtime::FileSource game_{GAME_URL};
    std::unique_ptr<Splash> splash_;
    std::unique_ptr<InGameAd> inGameAd_;
    /// When an interstitial last went with a house advert, in milliseconds since the app started.
    double lastAdShown_ = -50000;
    runtime::HandleSet loaderListeners_;
};

} // namespace wrapper
