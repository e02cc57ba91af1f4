#pragma once

#include "FakeContainer.h"
#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/assets/AssetLibrary.h"
#include "gamemodule/engine/core/ActionManager.h"
#include "support/AppTest.h"
#include "support/Fixtures.h"

#include <memory>
#include <string>
#include <vector>

namespace gamemodule {

class Preloader;

/// A game called "fixture", 600 by 1024. Each text is the content of an element, without the element itself.
struct GameSetup {
    /// The config document's children beside `config`: menus, `gameVars` and so on.
    std::string document = R"(<menu id="root"/>)";
    /// The scene document's children.
    std::string scenes;
    /// Children of `config`. They win over the defaults: the name, the size and the hand-over mode "apiBased".
    std::string config;
    std::string url = "app:/game.qmm";
};

/// Runs the engine in the application's own class domain, so that a test can use its static classes directly.
class EngineTest : public support::AppTest {
public:
    /// Only the documents and the game variables: enough for a class on its own.
    void prepare(const GameSetup& setup = {});
    /// Puts the preloader on the stage. No frame has run, and the container has not answered.
    void launch(const GameSetup& setup = {});
    /// The whole start-up, in `container`, up to the menu "root".
    void startGame(const GameSetup& setup = {});
    /// The same for the shipped game.
    void startShippedGame();
    void connectContainer();

    /// A content package, such as "menuEmbed" or a scene's. The audio and menu packages are empty unless given here.
    void addPackage(const std::string& name, const support::ModuleBuilder& content);
    static support::ModuleBuilder gameModule(const GameSetup& setup);

    /// Runs an action string and then the loads that it has started.
    void run(const std::string& actions);
    /// A game variable as a placeholder would show it.
    static std::string var(const std::string& name) { return GameState::get(name).toText(); }
    /// Adds each firing of the action to `fired`, as "name,first,second".
    void watch(const std::string& action);

    FakeContainer container;
    std::vector<std::string> fired;

private:
    void showPreloader();
    void runToRootMenu();

    std::vector<std::string> packageNames_;
};

} // namespace gamemodule
