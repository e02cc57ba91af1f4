/*
 * Builds a small game module in memory from a test's pieces of XML, makes it the current module
 * and drives the engine through its start-up. The steps depend on their order: the content
 * packages are added, the module is made current, the program's root goes on the stage, frames run
 * until the preloader has loaded the game, and then the container connects. Tests enter at
 * prepare, launch or startGame, according to how much of this they need.
 */
#include "EngineTest.h"

#include "gamemodule/Program.h"
#include "gamemodule/game/Preloader.h"
#include "gamemodule/qmgameapi/QMGameAPI.h"
#include "runtime/modules/Module.h"

#include <algorithm>

namespace gamemodule {

using namespace runtime;

support::ModuleBuilder EngineTest::gameModule(const GameSetup& setup) {
    const std::string defaults = R"(<gameName name="fixture"/><gameSize nativeWidth="600" nativeHeight="1024"/>
                                    <skipPreloader autoSkip="apiBased"/>)";
    // The setup's config stays ahead of the defaults, so that its element is the first one found
    // where both have it.
    return support::ModuleBuilder()
        .data("config.xml", "<game><config>" + setup.config + defaults + "</config>" + setup.document + "</game>")
        .data("scenes.xml", "<scenes>" + setup.scenes + "</scenes>");
}

void EngineTest::prepare(const GameSetup& setup) {
    Module::makeCurrent(Module::open(gameModule(setup).bytes(), setup.url));
    GameState::init();
}

void EngineTest::launch(const GameSetup& setup) {
    // A package that the test has added itself is left alone. One that is missing is served as an
    // empty module, which loads without failing.
    for (const std::string name : {"audioEmbed", "menuEmbed"}) {
        if (std::ranges::count(packageNames_, name) == 0)
            addPackage(name, {});
    }
    Module::makeCurrent(Module::open(gameModule(setup).bytes(), setup.url));
    showPreloader();
}

void EngineTest::startGame(const GameSetup& setup) {
    launch(setup);
    runToRootMenu();
}

void EngineTest::startShippedGame() {
    Module::makeCurrent(Module::open(support::readFile(support::shippedPackageDirectory() + "/game.qmm")));
    showPreloader();
    runToRootMenu();
}

void EngineTest::showPreloader() {
    const auto root = startProgram();
    ClassDomain::current().retain(root);
    stage().addChild(root);
}

void EngineTest::runToRootMenu() {
    advanceUntil([] { return Preloader::REFERENCE()->gameLoaded; });
    connectContainer();
    settle();
    // A failed ASSERT returns from this helper only, and the test that called it runs on.
    ASSERT_TRUE(Preloader::REFERENCE()->handedOver());
}

void EngineTest::connectContainer() {
    container.connect(ClassDomain::current().findClass(QMGameAPI::FULL_NAME));
}

void EngineTest::addPackage(const std::string& name, const support::ModuleBuilder& content) {
    packageNames_.push_back(name);
    package("fixture/" + name + MODULE_EXTENSION, content.bytes());
}

void EngineTest::run(const std::string& actions) {
    ActionManager::doAction(actions);
    settle();
}

void EngineTest::watch(const std::string& action) {
    // Detached because nothing here keeps the handle, and the registration has to outlast this
    // call.
    ActionManager::registerAction(action, [this, action](ActionArguments fields) {
        fields.insert(fields.begin(), action);
        fired.push_back(join(fields, ","));
    }).detach();
}

} // namespace gamemodule
