/*
 * Follows a hosted game from splash and loading through placement and handshake to shutdown,
 * including loads that fail and games that throw or quit at awkward moments. A test either calls
 * install() and boot() itself, which keeps the start-up messages for checking, or calls play(),
 * after which the recorded messages and debug lines start empty. Exact lists in the tests rely on
 * that difference. Pixels read from the stage show what is really on display.
 */
#include "runtime/core/time/Scheduler.h"
#include "support/Fixtures.h"
#include "wrapper/ShellTest.h"
#include "wrapper/qmgamewrapper/context/AppContext.h"
#include "wrapper/qmgamewrapper/hosting/LocalLoader.h"
#include "wrapper/qmgamewrapper/hosting/Splash.h"
#include "wrapper/qmgamewrapper/startup/Startup.h"

namespace wrapper {
namespace {

using namespace runtime;
using namespace testing;

// Adds a packaged splash and a capture of the host's log to the shared shell fixture.
class HostingTest : public ShellTest {
public:
    static constexpr Rgb SPLASH_COLOR = 0x0000FF;

    // Packages a 200 by 100 splash whose blue square fills only its top left corner, so one pixel
    // is enough to locate it. The module has to be in place before boot(), which loads it.
    void bootIntoSplash(const std::string& background = "") {
        install({.settings = {{"spl", "true"}, {"bgc", background}}});
        package(Splash::SPLASH_URL,
                support::ModuleBuilder()
                    .set("width", "200")
                    .set("height", "100")
                    .display(R"(<display><rect width="20" height="20" color="0x0000FF"/></display>)")
                    .bytes());
        boot();
    }

    /// From now on the host's log goes to `logged`, each line after its level.
    void watchLog() {
        // Replaces the host's sink, so call it after the boot whose lines should stay out of
        // `logged`.
        host().log.sink = [this](std::string_view text, int level) {
            logged.push_back(std::to_string(level) + " " + std::string(text));
        };
    }

    std::vector<std::string> logged;
};

TEST_F(HostingTest, ShowsTheSplashCentredForThreeSeconds) {
    // A colour may be written in hex or decimal (16711680 is 0xFF0000); a word that is no number
    // gives black.
    const std::pair<std::string, Rgb> backgrounds[] = {{"0xFF0000", 0xFF0000}, {"16711680", 0xFF0000}, {"red", 0}};
    for (const auto& [setting, color] : backgrounds) {
        bootIntoSplash(setting);
        advance(2999);
        // On a 600 by 1024 stage the splash starts at x = (600 - 200) / 2 = 200 and y = (1024 -
        // 100) / 2 = 462. The pixel one step up and left is already background.
        EXPECT_EQ(pixel(200, 462), SPLASH_COLOR);
        EXPECT_EQ(pixel(199, 461), color);
        EXPECT_FALSE(game.running());

        // Completes the 3000 ms, at which point the game replaces the splash without a further
        // wait.
        advance(1);
        EXPECT_FALSE(host().showingSplash());
        EXPECT_EQ(pixel(200, 462), FixtureGame::COLOR);
    }
}

TEST_F(HostingTest, LoadsTheGameAtOnceWhenTheSplashIsMissing) {
    // The splash is switched on but never packaged, and no time is advanced, so a failed splash
    // must cost the game no delay.
    install({.settings = {{"spl", "true"}}});
    boot();
    EXPECT_THAT(debugLines, Contains(StartsWith("could not load the splash:")));
    EXPECT_EQ(pixel(0, 0), FixtureGame::COLOR);
}

TEST_F(HostingTest, PlacesTheGameByTheStagesSize) {
    // The game measures 600 by 1024, or 1024 by 600 in landscape. Under noScale a height
    // difference is halved: (1021 - 1024) / 2 = -1.5. With "top" the whole -20 goes above the
    // upper edge. A height 20 short is still unscaled, while 21 short, or a width off by one, is
    // stretched to fit. noScaleForced keeps y at 0 and does not stretch.
    const struct {
        Size window;
        std::string mode;
        std::string align;
        double y;
        bool stretched;
    } cases[] = {
        {{1024, 600}, "noScale", "", 0, false},      {{1024, 580}, "noScale", "", -10, false},
        {{1024, 580}, "noScale", "top", -20, false}, {{600, 1004}, "noScale", "", -10, false},
        {{600, 1021}, "noScale", "", -1.5, false},   {{600, 1003}, "noScale", "", 0, true},
        {{601, 1024}, "noScale", "", 0, true},       {{600, 1004}, "noScaleForced", "", 0, false},
        {{480, 800}, "noScaleForced", "", 0, false},
    };
    for (const auto& [window, mode, align, y, stretched] : cases) {
        SCOPED_TRACE(mode + " " + toText(window.width) + " x " + toText(window.height));
        install({.settings = {{"stg", mode}, {"aln", align}}, .landscape = window.width > window.height});
        stage().setViewSize(window);
        boot();
        EXPECT_EQ(host().gameLoader->x(), 0);
        EXPECT_EQ(host().gameLoader->y(), y);
        // The context holds whole pixels, cut towards zero, so a loader at -1.5 gives an offset of
        // -1.
        EXPECT_EQ(root().ctx->yOffset, static_cast<int>(y));
        EXPECT_EQ(root().useExactScale, stretched);
        EXPECT_EQ(stage().scaleMode() == ScaleMode::ExactFit, stretched);
        EXPECT_EQ(root().displayHeight, stage().stageHeight());
    }
}

TEST_F(HostingTest, WritesTheApiBeforeTheHandshakeAndShowsTheGameAfterIt) {
    // Only the exact lower-case "false" turns a field off here; "FALSE" is expected to come out as
    // true.
    install({.settings = {{"gsa", "true"},
                          {"var", "showQuitButtons,FALSE;showMoreGamesButtons,false;showLeaderboardButtons,true"}}});
    Value::Map seen;
    // Copies the fields at the moment of the handshake, so values written afterwards cannot
    // satisfy the check below.
    game.onMessage = [&](const std::string& message) {
        if (message == "__containerReady")
            seen = game.fields;
    };
    boot();
    EXPECT_THAT(seen, IsSupersetOf(Value::Map{{"platform", "ark"},
                                              {"playerName", "Guest"},
                                              {"showQuitButtons", true},
                                              {"showMoreGamesButtons", false},
                                              {"showLeaderboardButtons", true}}));
    EXPECT_TRUE(seen["wrapperAPI"].isObject());
    EXPECT_THAT(game.messages, ElementsAre("__containerReady", "qmSetPlatform"));
    EXPECT_THAT(debugLines, HasInOrder({"Passed Init", "API created successfully.", "show advertisement:gameStart",
                                        "Width at game loaded:600"}));
    EXPECT_EQ(stage().frameRate(), 24);
    // The loader has to be the first child of the stage, which puts it beneath whatever else is
    // shown there.
    EXPECT_EQ(stage().children().front(), host().gameLoader);
}

TEST_F(HostingTest, SharesItsClassesWithTheGameOnIOSAlone) {
    for (const std::string context : {"ios", "ark"}) {
        play({.settings = {{"ctx", context}}});
        EXPECT_EQ(app().domain().findClass(GameWrapper::API_CLASS) != nullptr, context == "ios");
    }
}

TEST_F(HostingTest, HostsAGameWithAnOutdatedApi) {
    install();
    // Takes away members that a current game offers. Hosting must carry on without them, and the
    // shutdown below sends no "__dispose".
    game.missing = {"wrapperAPI", "config", "__dispose"};
    boot();
    EXPECT_THAT(traces, HasInOrder({"Outdated Client API used", "Please see documentation for example."}));
    EXPECT_EQ(pixel(0, 0), FixtureGame::COLOR);
    host().shutdownGame();
    EXPECT_THAT(game.messages, ElementsAre("__containerReady", "qmSetPlatform", "qmwGameQuitting"));
}

TEST_F(HostingTest, NamesAGameThatCannotBeHosted) {
    package("damaged.qmm", "PK and no more");
    package("foreign.qmm", support::ModuleBuilder().set("program", "unknown").bytes());
    package("data.qmm", support::ModuleBuilder().bytes());
    package("picture.qmm", support::pngBytes(4, 4, 0xFFFFFFFF));
    // Starts from a running game, so each failed load must also clear the old picture and its
    // apiProxy. Errors have to reach the log even with debugging off.
    play({.settings = {{"dbg", "false"}}});
    watchLog();
    game.missing = {""};
    for (const std::string url : {"missing.qmm", "damaged.qmm", "foreign.qmm", "data.qmm", "picture.qmm", "game.qmm"}) {
        SCOPED_TRACE(url);
        host().loadGame(url);
        settle();
        EXPECT_THAT(logged.back(), StartsWith("2 [ERROR] could not load game:"));
        // The device log names the URL that failed, which tells the cases apart.
        EXPECT_THAT(deviceLog.back(), HasSubstr("could not load game '" + url));
        EXPECT_EQ(host().apiProxy, nullptr);
        EXPECT_EQ(pixel(0, 0), 0u);
    }
    // Without a loaded game, a direct call has to throw a clear error instead of using the null
    // proxy.
    EXPECT_THAT([] { host().sendPlatformToGame(root().ctx); }, ThrowsMessage<Error>(StrEq("apiProxy is null")));
}

TEST_F(HostingTest, LogsTheGamesErrorsAndGoesOn) {
    play();
    watchLog();
    // The error is thrown inside the game's own call. It must end up in the logs, message first
    // and stack second, and leave the game running.
    game.run([] { throw Error("broken", ErrorId::NotFound); });
    EXPECT_THAT(logged, ElementsAre(HasSubstr("id=4,error=broken/raw=[ErrorEvent"), StartsWith("2 --->stack:")));
    EXPECT_THAT(debugLines, SizeIs(2));
    EXPECT_THAT(deviceLog, Contains("QMGameWrapper: Uncaught error in the game: broken"));
    EXPECT_TRUE(game.running());
}

TEST_F(HostingTest, ShutsDownFromEveryState) {
    // Two states without a running game: the splash on display, and a second load begun but not
    // settled. The messages are cleared in the latter so that only those caused by the shutdown
    // count.
    const std::function<void()> states[] = {
        [&] { bootIntoSplash(); },
        [&] {
            play();
            host().loadGame(GameWrapper::GAME_URL);
            game.messages.clear();
        },
    };
    for (const auto& reach : states) {
        reach();
        host().shutdownGame();
        // Longer than the splash's 3000 ms, so a timer or load that survived the shutdown would
        // have started the game by now.
        advance(5000);
        EXPECT_FALSE(game.running());
        EXPECT_THAT(game.messages, IsEmpty());
        EXPECT_THAT(stage().children(), SizeIs(1));
    }

    play();
    // The game leaves a detached timer behind, which reports a failure if it fires in the 100 ms
    // after shutdown.
    game.run([] { delayedCall(10, [] { ADD_FAILURE() << "The game's timer has outlived it"; }).detach(); });
    host().shutdownGame();
    // A second shutdown and a late notification must both do nothing; the exact lists below would
    // show any extra entry.
    host().shutdownGame();
    host().notifyGame("qmwGamePausing");
    advance(100);
    EXPECT_THAT(game.messages, ElementsAre("qmwGameQuitting", "__dispose"));
    EXPECT_THAT(debugLines, ElementsAre("shutting down game", "ad is shut down", "events and variables cleared"));
    EXPECT_EQ(host().gameURL, std::nullopt);
}

TEST_F(HostingTest, UnloadsAGameThatFailsWhileQuitting) {
    play();
    // Throws on each message, the quitting notice included, so the shutdown has to log the failure
    // and still unload the game.
    game.onMessage = [](const std::string&) { throw Error("broken"); };
    host().shutdownGame();
    EXPECT_THAT(debugLines, Contains("unable to shut down game"));
    EXPECT_FALSE(game.running());
}

TEST_F(HostingTest, LetsTheGameQuitInsideAnyCall) {
    // The first two moments fall within boot(); the third is brought about by the pause request
    // below.
    for (const std::string moment : {"__containerReady", "qmSetPlatform", "qmwGamePausing"}) {
        SCOPED_TRACE(moment);
        install();
        game.onMessage = [&](const std::string& message) {
            // Asking to quit again during the quitting notice must not start a second shutdown,
            // hence the count of exactly one below.
            if (message == moment || message == "qmwGameQuitting")
                game.command("qmRequestQuitGame");
            // Reached with the chosen message only if the quit request returned to the game, which
            // it must not do.
            EXPECT_NE(message, moment) << "The game has run on after quitting";
        };
        boot();
        game.command("qmRequestPauseGame");
        settle();
        EXPECT_THAT(game.messages, Contains("qmwGameQuitting").Times(1));
        EXPECT_FALSE(game.running());
        EXPECT_EQ(app().exitStatus(), 0);
    }
}

} // namespace
} // namespace wrapper
