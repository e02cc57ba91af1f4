/*
 * Follows a game from its preloader to the title screen and on to quitting, resizing and
 * continuing a saved level. Tests describe the game as XML, launch it, let the container connect
 * or an action continue, and then look at the visible texts, variables, watched actions and the
 * device log. launch brings up the preloader, while startGame goes on to the first menu. Tests
 * that loop over cases call restart() first, so that one case does not run in the game of the one
 * before.
 */
#include "EngineTest.h"
#include "gamemodule/Program.h"
#include "gamemodule/engine/core/MouseEmulator.h"
#include "gamemodule/engine/playerUnique/GameData.h"
#include "gamemodule/game/Preloader.h"
#include "gamemodule/qmgameapi/QMGameAPI.h"
#include "runtime/modules/Loader.h"

namespace gamemodule {
namespace {

using namespace runtime;
using namespace testing;

// The text goes into the attribute unescaped, so it must not contain quotes, ampersands or angle
// brackets.
std::string label(const std::string& text) {
    return R"(<item type="static" medium="text" width="200" height="40" text=")" + text + R"("/>)";
}

// Returns a complete gameVars block, so several results can simply be joined in one document.
std::string gameVar(const std::string& name, const std::string& value) {
    return R"(<gameVars><gameVar varName=")" + name + R"(" varValue=")" + value + R"("/></gameVars>)";
}

class StartUp : public EngineTest {
public:
    static Preloader& preloader() { return *Preloader::REFERENCE(); }

    // The root menu fires rootShown when it loads. Tests watch that action to count how often the
    // game was handed over.
    const std::string menus = R"(<menu id="preloader">)" + label("Loading") + R"(</menu>
                                 <menu id="root" onLoadAction="rootShown">)" +
                              label("Title") + "</menu>";
};

TEST_F(StartUp, TheGameStartsOnceWhenLoadedAndTheContainerIsReadyInEitherOrder) {
    for (const bool containerFirst : {true, false}) {
        restart();
        fired.clear();
        // Once the container offers getFilePath, the game asks it for the path of each package,
        // and those requests appear in the calls checked below.
        container.offer("getFilePath");
        launch({.document = menus});
        watch("rootShown");
        if (!containerFirst) {
            advance(1000);
            EXPECT_EQ(var("gameReady"), "false");
        }
        connectContainer();
        EXPECT_THAT(visibleTexts(), ElementsAre("Loading"));
        // With the container connected first, loading still needs time. In the other order it
        // finished during the 1000 above, so connecting is the last condition and no more time may
        // be needed.
        advance(containerFirst ? 100 : 0);
        settle();
        EXPECT_THAT(visibleTexts(), ElementsAre("Title"));

        // Both calls come after the hand-over and must do nothing, or rootShown would fire a
        // second time.
        preloader().startup();
        run("continue");
        advance(1000);
        EXPECT_THAT(fired, SizeIs(1));
        EXPECT_EQ(var("gameReady"), "true");
        EXPECT_THAT(container.takeCalls(), UnorderedElementsAre("qmGameReady()", "getFilePath(fixture/audioEmbed.qmm)",
                                                                "getFilePath(fixture/menuEmbed.qmm)"));
    }
}

TEST_F(StartUp, TheHandOverModeDecidesWhetherTheGameStartsByItself) {
    // The domain list is split at the commas without trimming, so " b.org" with its blank does not
    // match. The toggled row starts only because the domain action has switched that variable on
    // before the mode is decided.
    const std::pair<std::string, bool> modes[] = {{R"(autoSkip="true")", true},
                                                  {R"(autoSkip="domainBased" skipOnDomains="a.net,b.org")", true},
                                                  {R"(autoSkip="domainBased" skipOnDomains="a.net, b.org")", false},
                                                  {R"(autoSkip="variableBased" varName="musicOn")", true},
                                                  {R"(autoSkip="variableBased" varName="gamePaused")", false},
                                                  {R"(autoSkip="variableBased" varName="toggled")", true},
                                                  {"", false}};
    const std::string toggle = R"(<domainActions><domainAction domain="b.org" action="toggleVar,toggled"/>
                                  </domainActions>)";
    for (const auto& [mode, starts] : modes) {
        restart();
        fired.clear();
        launch({.document = menus + toggle,
                .config = "<skipPreloader " + mode + "/>",
                .url = "http://www.b.org/game.qmm"});
        watch("rootShown");
        advance(100);
        EXPECT_EQ(preloader().handedOver(), starts) << mode;
        // Where the game did not start by itself, this hands it over. Where it did, nothing more
        // may happen, so both kinds of row end with one rootShown.
        run("continue");
        connectContainer();
        advance(200);
        EXPECT_THAT(fired, SizeIs(1)) << mode;
    }
}

TEST_F(StartUp, ThePageHostPicksTheDomainActions) {
    // {seen} is replaced by the current value, so a match turns "start" into "start+b". The entry
    // for "null" must not run even when the host variable reads "null".
    const std::string actions = R"(<domainActions><domainAction domain="x.net,b.org" action="setVar,seen,{seen}+b"/>
                                     <domainAction domain="null" action="setVar,seen,unset"/></domainActions>)";
    // The host is cut to its last two labels and loses the port, so a.b.org:8080 becomes b.org. A
    // domain that appears only in the path, as in the last row, does not count.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"https://a.b.org:8080/g.qmm", "b.org", "start+b"},
        {"http://localhost/g", "localhost", "start"},
        {"file:///games/g.qmm", "", "start"},
        {"app:/g.qmm", "null", "start"},
        {"app:/games/b.org", "null", "start"}};
    for (const auto& [url, host, seen] : cases) {
        restart();
        launch({.document = actions + gameVar("seen", "start"), .url = url});
        EXPECT_EQ(var("host"), host);
        EXPECT_EQ(var("seen"), seen) << url;
    }
}

TEST_F(StartUp, ASingleFileGameCanContinueFromInsideItsPreloader) {
    const std::string root = R"(<menu id="root">)" + label("Title") + "</menu>";
    const std::string text = gameVar("singleFile", "true");
    // The game continues from a timer, from the menu's own load action and from a domain action,
    // thus while the preloader is still busy with its menu or document. The last case has no
    // singleFile in the document and switches it on in the same action string, so continue has to
    // read the variable at that moment.
    const std::pair<std::string, std::string> cases[] = {
        {text, R"(<menu id="preloader"><timer time="10" action="continue" action2="setVar,a,b"/></menu>)"},
        {text, R"(<menu id="preloader" onLoadAction="continue"><enterAction action="setVar,a,b"/></menu>)"},
        {text, R"(<domainActions><domainAction domain="b.org" action="continue"/></domainActions>)"},
        {"",
         R"(<domainActions><domainAction domain="b.org" action="toggleVar,singleFile;continue"/></domainActions>)"}};
    for (const auto& [singleFile, trigger] : cases) {
        restart();
        // Packages would be looked for where there are none.
        launch({.document = root + singleFile + trigger,
                .config = R"(<gameName name="elsewhere"/>)",
                .url = "http://b.org/"});
        advance(100);
        EXPECT_THAT(visibleTexts(), ElementsAre("Title")) << trigger;
        // An attempt to load a package would have left a line in the log.
        EXPECT_THAT(deviceLog, IsEmpty()) << trigger;
    }
}

TEST_F(StartUp, AMenuShownBeforeTheHostIsConnectedLeavesOneBridge) {
    launch({.document = menus + gameVar("singleFile", "true") +
                        R"(<domainActions><domainAction domain="b.org" action="continue"/></domainActions>)",
            .url = "http://b.org/"});
    // A second bridge would open the same link again, so exactly one opened link is the proof.
    run("openURL,http://once.example");
    EXPECT_THAT(openedLinks, SizeIs(1));
}

TEST_F(StartUp, APauseWhileTheSceneDataIsOnItsWayKeepsTheSavedProgress) {
    prepare();
    run("setVar,highestSceneReached,7");
    GameState::saveProgress();
    restart();

    // The document sets highestSceneReached to 0, while the store holds 7. If the pause wrote the
    // document's value, the progress would be lost.
    launch({.document = gameVar("singleFile", "true") + gameVar("useExternalSceneData", "true") +
                        gameVar("highestSceneReached", "0")});
    connectContainer();
    // The message follows the action directly, with settle only afterwards, so the pause arrives
    // while the scene data is still being fetched.
    ActionManager::doAction("continue");
    container.send("qmwGamePausing");
    settle();
    EXPECT_EQ(var("highestSceneReached"), "7");
}

TEST_F(StartUp, GoesOnWithoutPackagesThatFail) {
    // No packages exist under this name. Each of the two failures leaves one line in the log, and
    // the title must still appear.
    startGame({.document = menus, .config = R"(<gameName name="elsewhere"/>)"});
    EXPECT_THAT(visibleTexts(), ElementsAre("Title"));
    EXPECT_THAT(deviceLog, ElementsAre(HasSubstr("audioEmbed.qmm"), HasSubstr("menuEmbed.qmm")));
}

TEST_F(StartUp, ExternalSceneDataReplacesTheEmbeddedUnlessItFails) {
    // A missing file and broken XML both fall back to the embedded scenes. In the last row the
    // level without an id is taken for level 0: it is found after -1 is passed over and before the
    // nameless level with id 0.
    const std::pair<std::string, std::string> cases[] = {
        {"", "embedded"},
        {"<scenes", "embedded"},
        {R"(<s><levelOrder><level id="0" name="fetched"/></levelOrder></s>)", "fetched"},
        {R"(<s><levelOrder><level id="-1"/><level name="fetched"/><level id="0"/></levelOrder></s>)", "fetched"}};
    for (const auto& [file, scene] : cases) {
        restart();
        if (!file.empty())
            package("sceneData.xml", file);
        startGame({.document = menus + gameVar("useExternalSceneData", "true"),
                   .scenes = R"(<levelOrder><level id="0" name="embedded"/></levelOrder>)"});
        EXPECT_EQ(GameData::findLevel(0).attribute("name"), scene);
        EXPECT_EQ(deviceLog.empty(), scene == "fetched");
        EXPECT_THAT(visibleTexts(), ElementsAre("Title"));
    }
}

TEST_F(StartUp, TheOverlayAndTheEmulatorStayAboveTheGame) {
    startGame({.document = menus + R"(<menu id="top">)" + label("Overlay") + "</menu>",
               .config = R"(<overlayMenu enabled="true" startingMenu="top"/><mouseEmulation enabled="true"/>)"});
    EXPECT_THAT(visibleTexts(), ElementsAre("Title", "Overlay"));
    EXPECT_NE(MouseEmulator::REFERENCE(), nullptr);
}

TEST_F(StartUp, TheModuleIsScaledOnlyWhereThatIsAllowedAgain) {
    launch({.config = R"(<gameSize nativeWidth="800" nativeHeight="600"/>)"});
    // Until allowResize is set, the module is only moved, not scaled.
    EXPECT_EQ(preloader().matrix(), Matrix::translation(112, 0));

    stage().setScaleMode(ScaleMode::NoScale);
    run("setVar,allowResize,true");
    stage().setViewSize({400, 280});
    // The scale of 0.5 is the view width 400 over the native width 800; the height would give 280
    // / 600, about 0.47.
    EXPECT_EQ(preloader().matrix(), (Matrix{0.5, 0, 0, 0.5, 112, -20}));
    EXPECT_EQ(var("titleY"), "80");

    run("setVar,skipResize,true");
    stage().setViewSize({800, 600});
    EXPECT_EQ(preloader().scaleX(), 0.5);
    // Setting the variable to false and toggling it switches the block on again before the view
    // changes, so the scale stays at 0.5 here as well.
    run("setVar,skipResize,false;toggleVar,skipResize");
    stage().setViewSize({1200, 840});
    EXPECT_EQ(preloader().scaleX(), 0.5);
}

TEST_F(StartUp, ABuilderSuppliesTheConfigAndGetsNoEmbeddedPictures) {
    Module::makeCurrent(Module::open(gameModule({}).picture("preloader.jpg", 1, 1, 0).bytes()));
    // The builder flag and gameData must be set before the preloader joins the stage, because its
    // menu is shown as soon as it is added.
    Preloader::setGameInBuilder(true);
    const auto root = std::make_shared<Preloader>();
    root->gameData = XmlElement::parse("<game>" + menus + "</game>");
    stage().addChild(root);
    EXPECT_THAT(visibleTexts(), ElementsAre("Loading"));
    // The module does contain this picture, so its absence comes from the builder mode.
    EXPECT_FALSE(AssetLibrary::getBitmap("preloader.jpg"));
}

TEST_F(StartUp, AHostedGameThatQuitsRunsNoFurtherAndLeavesNothingBehind) {
    // The name must match the "program" value given to the module below, which is how the loaded
    // bytes find their code.
    app().addProgram("game", startProgram);
    addPackage("audioEmbed", support::ModuleBuilder().sound("music", 100));
    addPackage("menuEmbed", {});
    const GameSetup setup{.document = R"(<menu id="root"><item type="button" medium="text" text="Quit" width="200"
        height="40" action="externalAPICall,quitGame;openURL,http://too.late"/></menu>)"};

    for (int game = 0; game < 3; ++game) {
        const auto loader = stage().addChild(std::make_shared<Loader>());
        loader->loadBytes(gameModule(setup).set("program", "game").bytes(), {.allowPrograms = true});
        settle();
        // The whole shutdown runs inside the button's own action: the container announces the
        // quit, disposes the game and unloads it while the action string still has openURL to go.
        // That second action must not run any more.
        container.onCommand = [&](const Arguments& command) {
            if (command.text(0) != "qmRequestQuitGame")
                return;
            container.send("qmwGameQuitting");
            container.api->call("__dispose");
            loader->unloadAndStop();
        };
        container.connect(loader->domain()->findClass(QMGameAPI::FULL_NAME));
        advance(200);
        EXPECT_THAT(sounds->audible(), SizeIs(1));

        // Only a weak pointer will do, since a shared one would itself keep the root alive and the
        // check after the tap would fail. Three rounds show that a game can be loaded again after
        // another has quit.
        const std::weak_ptr root = loader->content();
        tap(*findText("Quit"));
        EXPECT_TRUE(root.expired());
        EXPECT_THAT(sounds->audible(), IsEmpty());
    }
    EXPECT_THAT(openedLinks, IsEmpty());
    EXPECT_THAT(deviceLog, IsEmpty());
}

TEST_F(StartUp, TheShippedGameReachesItsTitleWithMusic) {
    startShippedGame();
    // This is longer than the music's fade-in of about 1000, so the full volume of 0.4 can be
    // expected.
    advance(1100);
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"Play", "Options", "Quit"}));
    EXPECT_THAT(sounds->audible(), ElementsAre(Field(&support::RecordingSoundDevice::Playing::volume, DoubleEq(0.4))));
    EXPECT_TRUE(AssetLibrary::getBitmap("preloader.jpg") && AssetLibrary::getBitmap("images/menu/glimmer.jpg"));
    EXPECT_THAT(container.takeCalls(), Contains("qmLog(report game state:main_menu)"));
    EXPECT_THAT(deviceLog, IsEmpty());
}

TEST_F(StartUp, APlayerWhoLeavesALevelContinuesThereEvenAfterAnIdleRun) {
    // The assertion leaves only this lambda, so after a missing control the test goes on and
    // reports later failures too.
    const auto choose = [this](const std::string& text) {
        const auto control = findText(text);
        ASSERT_TRUE(control) << text;
        tap(*control);
    };
    startShippedGame();
    // Nothing has been saved yet, so there is no level to continue.
    EXPECT_FALSE(findText("Continue"));
    for (const char* text : {"Play", "Challenge", "Pictures"})
        choose(text);
    run("newGame;setScene,2");
    advance(2000);
    // The hint comes before the pause, so the count of 5 checked at the end is the one stored
    // after it was shown.
    run("showHint");
    const std::string gameScreen = var("currentMenuName");
    container.send("qmwGamePausing");

    restart();
    startShippedGame();
    // This session only reaches the title. Its pause must not replace the stored level, hints and
    // mode with fresh values.
    container.send("qmwGamePausing");

    restart();
    startShippedGame();
    choose("Continue");
    EXPECT_EQ(var("currentMenuName"), gameScreen);
    EXPECT_EQ(var("currentLevel") + " " + var("hintsLeft") + " " + var("challengeMode"), "2 5 true");
}

} // namespace
} // namespace gamemodule
