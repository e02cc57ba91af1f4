/*
 * Runs the wrapper with the shipped game inside the test process, on a clock that the tests move
 * by hand. A test restarts the app with its settings, launches it, and goes through the menus by
 * tapping the texts it finds on the stage. It then judges by what shows, what sounds, what the
 * device log holds, and by variables read inside the game's own class domain. The launch has to
 * come before the helpers that go through host(), since they need a current wrapper and its
 * loader.
 */
#include "app/Launch.h"
#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/core/ActionManager.h"
#include "gamemodule/qmgameapi/QMGameAPI.h"
#include "runtime/core/time/Scheduler.h"
#include "runtime/display/input/KeyEvent.h"
#include "runtime/net/Url.h"
#include "support/AppTest.h"
#include "support/Fixtures.h"
#include "wrapper/qmgamewrapper/hosting/GameWrapper.h"
#include "wrapper/qmgamewrapper/hosting/LocalLoader.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace app {
namespace {

using namespace runtime;
using namespace testing;
using gamemodule::QMGameAPI;
using wrapper::GameWrapper;

/// The real wrapper with the shipped game.
class HostedGameTest : public support::AppTest {
public:
    // A later call in the same test stands for the next start on the same device: saved progress
    // is still there, as the test of "Continue" needs.
    void launchApp(const std::string& splash = "false") {
        restart({.settings = {{"ctx", "ark"}, {"dbg", "logcat"}, {"spl", splash}}});
        launch(app());
    }

    // Looks at the whole log of the test, so a test that provokes an error on purpose has to erase
    // those lines before it ends.
    void TearDown() override { EXPECT_THAT(deviceLog, Each(Not(HasSubstr("ERROR]")))); }

    // Dereferences the current wrapper unchecked, so the app must have been launched.
    static GameWrapper& host() { return *GameWrapper::current(); }

    // The static GameState is read within the domain of the loaded game, so the answer belongs to
    // the game that the loader holds now.
    static std::string variable(const std::string& name) {
        std::string text;
        host().gameLoader->domain()->run([&] { text = gamemodule::GameState::get(name).toText(); });
        return text;
    }

    // Semicolons part the actions and commas part an action from its arguments, so
    // "setVar,leftBehind,true" is one action with two arguments.
    static void act(const std::string& actions) {
        // Held here as a shared pointer, because the action may quit the game and make the loader
        // let go of the domain while it is still running.
        const auto domain = host().gameLoader->domain();
        domain->runGuarded([&] { gamemodule::ActionManager::doAction(actions); });
    }

    /// Also waits for the transition that brings it.
    void waitFor(const std::string& text) {
        advanceUntil([&] { return findText(text) != nullptr; });
        advance(1500);
    }

    void choose(const std::string& text) {
        waitFor(text);
        // Looked up again after the transition, as the field that ended the wait may be gone by
        // then. A failed ASSERT leaves this method but not the calling test.
        const auto field = findText(text);
        ASSERT_NE(field, nullptr) << text;
        tap(*field);
    }

    // Starts from the title. Timed play is chosen because it has a clock, which the pause test
    // watches in "timeDisplay".
    void startFirstLevel() {
        for (const char* text : {"Play", "Timed", "Words", "1"})
            choose(text);
        waitFor("Level 1");
    }
};

TEST_F(HostedGameTest, GoesFromTheSplashToTheTitle) {
    launchApp("true");
    // This moment lies within the splash, which must have painted something by now: a pixel of 0
    // is fully transparent.
    advance(3500);
    EXPECT_TRUE(host().showingSplash());
    EXPECT_NE(pixel(300, 420), 0u);

    advanceUntil([&] { return findText("Play") != nullptr; }, 1000);
    EXPECT_EQ(variable("platform"), "ark");
    EXPECT_EQ(variable("playerName"), "Guest");
    EXPECT_EQ(variable("cheatsOn"), "false");
    EXPECT_THAT(deviceLog, Contains("QMGameWrapper: Game state is:main_menu"));
}

TEST_F(HostedGameTest, PlaysWithEveryAdNetworkSetAndNoSdk) {
    support::AppSetup setup{
        .settings = {{"ctx", "ark"}, {"dbg", "logcat"}, {"spl", "false"}, {"gsa", "true"}, {"gta", "main_menu"}}};
    for (const char* key : {"pmp", "adm", "mbr", "adc", "hyp", "ssa", "aps", "apn", "loo", "trv",
                            "hua", "xpl", "adb", "fus", "gho", "vun", "lov", "cbi", "zap", "mco"})
        setup.settings[key] = "key";
    // The first pass runs without "kvr" and expects the first line. The setting is added at the
    // end of that pass, so the second start has it and expects the other line.
    for (const char* line : {"showing backup ad.", "InterstitialAdManagerMirrim:: showAd"}) {
        restart(setup);
        launch(app());
        startFirstLevel();
        EXPECT_THAT(deviceLog, Contains(HasSubstr(line)));
        setup.settings["kvr"] = "includeSuccess,true";
    }
}

TEST_F(HostedGameTest, ShakesHandsWithAGameThatIsReadyLast) {
    std::vector<std::string> heard;
    package("late.qmm", support::ModuleBuilder().set("program", "late").bytes());
    launchApp();
    // The module in late.qmm holds little more than the program name "late", which leads the app
    // to this function when the module is loaded.
    app().addProgram("late", [&] {
        // The wrapper looks for the API as a class in the module's domain, so it has to be
        // exported there before the handshake can begin.
        ClassDomain::current().exportClass(QMGameAPI::FULL_NAME, QMGameAPI::makeClassObject());
        QMGameAPI::create(nullptr, "late");
        QMGameAPI::addEventListener("qmwContainerReady", [&] { heard.push_back(*QMGameAPI::platform()); });
        delayedCall(500, QMGameAPI::gameReady).detach();
        return std::make_shared<Sprite>();
    });
    advance(1000);
    // Bound after the first second and before the load, so that the commands heard are those from
    // the late game on.
    host().signaller.bind([&](const std::string& command) { heard.push_back(command); });
    host().loadGame("late.qmm");
    // One millisecond before gameReady is due, the loader must still show and nothing may have
    // been heard. The 500th millisecond brings both entries, and their order counts: the game
    // hears of its container before the wrapper passes on that the game is ready.
    advance(499);
    EXPECT_TRUE(host().gameLoader->visible());
    EXPECT_THAT(heard, IsEmpty());
    advance(1);
    EXPECT_THAT(heard, ElementsAre("ark", "qmGameReady"));
}

TEST_F(HostedGameTest, PausesALevelUntilItsOwnButtonResumesIt) {
    launchApp();
    startFirstLevel();
    press(Key::BACK);
    // Taken once the level is paused, so the comparisons below tell a standing clock from a
    // running one.
    const std::string time = variable("timeDisplay");
    advance(5000);
    EXPECT_THAT(sounds->audible(), IsEmpty());

    // Becoming active brings one sound back but must leave the level paused: after five more
    // seconds the clock still shows the same time.
    app().setActive(true);
    advance(5000);
    EXPECT_THAT(sounds->audible(), SizeIs(1));
    EXPECT_EQ(variable("timeDisplay"), time);

    choose("Resume");
    advance(2000);
    EXPECT_NE(variable("timeDisplay"), time);
}

TEST_F(HostedGameTest, ContinuesOnTheNextStartAlsoAfterClosingOnTheTitle) {
    launchApp();
    startFirstLevel();
    act("nextLevel");
    advance(10000);
    tap({300, 400});
    waitFor("Level 2");
    app().close();

    launchApp();
    waitFor("Continue");
    // This run ends on the title without a choice. The third start shows that such a run leaves
    // the saved level in place.
    app().close();

    launchApp();
    choose("Continue");
    waitFor("Level 2");
}

TEST_F(HostedGameTest, RunsNothingOfAnActionStringAfterItsQuit) {
    launchApp();
    waitFor("Play");
    // The quit comes first in the string, so the report after it must be dropped. Had it run,
    // "playing" would stand in the log.
    act("externalAPICall,quitGame;externalAPICall,reportGameState,playing");
    EXPECT_EQ(app().exitStatus(), 0);
    EXPECT_THAT(deviceLog, Each(Not(HasSubstr("playing"))));
}

TEST_F(HostedGameTest, LeavesNothingBehindInTwentyGames) {
    launchApp();
    advance(1000);
    // Stops at the first round that fails, as later rounds would start from what that one left
    // behind.
    for (int round = 0; round < 20 && !HasFailure(); ++round) {
        startFirstLevel();
        tap({300, 400});
        // Weak pointers watch the domain and the root without keeping them alive. If one has not
        // expired after the quit, something else still holds it.
        const std::weak_ptr<ClassDomain> domain = host().gameLoader->domain();
        const std::weak_ptr<DisplayObject> root = host().gameLoader->content();

        // Each round quits at another moment of what the tap has started.
        frames(round);
        // Round 0 quits with no frame after the tap, round 19 after nineteen, so that a sound or
        // an animation is cut off at different points.
        act("externalAPICall,quitGame");
        frames();
        EXPECT_TRUE(domain.expired());
        EXPECT_TRUE(root.expired());
        EXPECT_THAT(stage().children(), SizeIs(1));
        EXPECT_THAT(sounds->audible(), IsEmpty());
        sounds->started.clear();
        // Loads the game into the same wrapper again, and the next round finds "Play" on its
        // title.
        host().loadGame(GameWrapper::GAME_URL);
    }
}

TEST_F(HostedGameTest, IsStartedFromThePickerAgainWithoutATraceOfTheLastRun) {
    restart({.settings = {{"ctx", "appworld"}, {"dbg", "logcat"}, {"mod", "multi"}, {"spl", "false"}}});
    launch(app());
    choose("News");
    settle();
    EXPECT_THAT(traces, Contains("Creating ad rotator.."));
    choose("Back");

    for (int run = 0; run < 2; ++run) {
        waitFor("Welcome Player");
        EXPECT_THAT(sounds->audible(), IsEmpty());
        tap(*findNamed("btn_loadgame_game"));
        waitFor("Play");
        EXPECT_FALSE(findText("Welcome Player"));
        // Asked before this run sets the variable, so in the second run a "true" could come from
        // the first alone. The ASSERT below makes sure that the variable really was set, without
        // which this check would prove nothing.
        EXPECT_NE(variable("leftBehind"), "true");
        act("setVar,leftBehind,true");
        ASSERT_EQ(variable("leftBehind"), "true");
        choose("Quit");
    }
    // Quitting has led back to the picker both times and has not ended the app.
    EXPECT_FALSE(app().exitStatus());
}

TEST_F(HostedGameTest, ADownloadedFileThatDoesNotLoadGivesWayToThePackagedOne) {
    // One damaged download. In storage a packaged path has its slash replaced, so
    // "tessaroon/0.qmm" is looked for as "tessaroon_0.qmm".
    struct Copy {
        std::string name;
        std::string packaged;
        /// What shows on the title that the packaged file has taken its place; the way to the first level shows the
        /// rest.
        std::function<bool()> shown = [] { return true; };
        // No module at all by default. One case has a module with nothing in it instead, which can
        // be read but holds no game.
        std::string bytes = "rubbish";
        /// Set, the packaged file is a module of a program that gives no game, and the start ends in the error.
        bool packagedHoldsNoGame = false;
    };
    const Copy copies[] = {
        {"combopicker.qmm", "combopicker.qmm"},
        {"game.qmm", "game.qmm"},
        {"game.qmm", "game.qmm", [] { return true; }, support::ModuleBuilder().bytes()},
        {"tessaroon_audioEmbed.qmm", "tessaroon/audioEmbed.qmm", [&] { return !sounds->audible().empty(); }},
        {"tessaroon_menuEmbed.qmm", "tessaroon/menuEmbed.qmm", [&] { return pixel(300, 400) != 0; }},
        {"tessaroon_0.qmm", "tessaroon/0.qmm"},
        {"notifyHiddenObject.qmm", "notifyHiddenObject.qmm",
         [&] {
             return std::ranges::any_of(visibleTexts(), [](const auto& text) { return text.starts_with("Receive"); });
         }},
        {"newsletterSignUp-p.qmm", "newsletterSignUp-p.qmm",
         [&] {
             return std::ranges::count(deviceLog, "QMGameWrapper: RetentionManager: Found user sign up button.") == 1;
         }},
        {"game.qmm", "game.qmm", [] { return true; }, "rubbish", true},
    };
    const std::string storage = dataDirectory() + "/storage/";
    for (const Copy& copy : copies) {
        SCOPED_TRACE(testing::Message() << copy.name << " of " << copy.bytes.size() << " bytes");
        // Written before the restart, so that the app finds the damaged file when it comes to load
        // it.
        support::writeFile(storage + copy.name, copy.bytes);
        // The replaced package is not put back, so this case has to stay the last one.
        if (copy.packagedHoldsNoGame)
            package(copy.packaged, support::ModuleBuilder().set("program", "noGame").bytes());
        restart({.settings = {{"ctx", "appworld"},
                              {"dbg", "logcat"},
                              {"mod", "multi"},
                              {"spl", "false"},
                              {"ovr", "notifyHiddenObject"},
                              {"eml", ""}}});
        launch(app());
        // Counts how often the packaged module is started. Exactly one start shows that its
        // failure does not set off another attempt.
        int packagedLoads = 0;
        app().addProgram("noGame", [&] {
            ++packagedLoads;
            return std::make_shared<Sprite>();
        });
        waitFor("Welcome Player");
        const auto start = findNamed("btn_loadgame_game");
        ASSERT_TRUE(start);
        tap(*start);
        if (copy.packagedHoldsNoGame) {
            advance(5000);
            EXPECT_EQ(packagedLoads, 1);
            EXPECT_THAT(deviceLog,
                        Contains("QMGameWrapper: [ERROR] could not load game '" + fileUrl(storage + copy.name) +
                                 "': The module has no class " + GameWrapper::API_CLASS));
            // These errors are expected here, and TearDown would fail on them.
            std::erase_if(deviceLog, [](const std::string& line) { return line.find("ERROR]") != std::string::npos; });
        } else {
            waitFor("Play");
            EXPECT_TRUE(copy.shown());
            startFirstLevel();
        }
        // One fallback in the whole start, and the next check shows that it was for this file.
        EXPECT_THAT(deviceLog, Contains(StartsWith("Downloads:")).Times(1));
        EXPECT_THAT(deviceLog,
                    Contains(StartsWith("Downloads: " + fileUrl(storage + copy.name) +
                                        " does not load, and the packaged " + copy.packaged + " takes its place: ")));
        // Otherwise the next case would fall back for this file as well, and its count of
        // "Downloads:" entries would be wrong.
        std::filesystem::remove(storage + copy.name);
    }
}

} // namespace
} // namespace app
