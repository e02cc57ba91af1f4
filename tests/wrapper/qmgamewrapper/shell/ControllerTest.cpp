/*
 * Drives a booted game through loss of focus, the Back key, quitting and the console, and checks
 * the notifications the game receives. Time is stepped with advance(), so a delay can be tested on
 * either side of its limit. takeMessages() empties the list it returns, so each check covers what
 * arrived since the one before, and the order of steps within a test matters.
 */
#include "runtime/display/input/InputRouter.h"
#include "runtime/display/input/KeyEvent.h"
#include "wrapper/ShellTest.h"
#include "wrapper/qmgamewrapper/console/ButtonLayout.h"
#include "wrapper/qmgamewrapper/console/SimpleButton.h"
#include "wrapper/qmgamewrapper/console/TestHarness.h"
#include "wrapper/qmgamewrapper/controllers/AppController.h"
#include "wrapper/ui/InlineCommand.h"

namespace wrapper {
namespace {

using namespace runtime;
using namespace testing;

class ControllerTest : public ShellTest {
public:
    // Sets both states with no time between them, so a delayed resume is still pending on return.
    void switchAwayAndBack() {
        app().setActive(false);
        app().setActive(true);
    }
};

TEST_F(ControllerTest, PausesAtOnceAndResumesAfterADelayThatADeactivationCancels) {
    // With noScaleForced the game comes back by the delay alone, although the tap setting is on.
    play({.settings = {{"tap", "true"}, {"stg", "noScaleForced"}}});
    switchAwayAndBack();
    // One millisecond short of the 250 ms delay, so the deactivation that follows has a pending
    // resume to cancel.
    advance(249);
    app().setActive(false);
    // Repeats an event the app has already acted on. The list below holds two pauses, one per real
    // deactivation, so the repeat must add none.
    app().dispatchEvent(Event(Application::DEACTIVATE));
    advance(1000);
    EXPECT_THAT(game.takeMessages(), ElementsAre("qmwGamePausing", "qmwGamePausing"));

    app().setActive(true);
    advance(100);
    // A repeated activation must not restart the delay: 100 ms before it and 150 ms after it make
    // up the 250 ms.
    app().dispatchEvent(Event(Application::ACTIVATE));
    advance(150);
    EXPECT_THAT(game.takeMessages(), ElementsAre("qmwGameResumed"));
    advance(1000);
    EXPECT_THAT(game.messages, IsEmpty());
    EXPECT_THAT(trackedEvents(), ElementsAre("GameDeactivate", "GameDeactivate", "GameReactivate"));
}

TEST_F(ControllerTest, WaitsForATapWhenTheBuildAsksForOne) {
    play({.settings = {{"tap", "true"}}});
    // One point near the bottom left corner and one mid-screen: the tap need not hit the text. The
    // second round also proves that the prompt can appear again.
    for (const Point place : {Point{5, 1020}, Point{300, 512}}) {
        switchAwayAndBack();
        // Four times the usual delay, to show that no timer resumes the game here.
        advance(1000);
        const auto message = findText("Tap to resume");
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->localToGlobal({}), (Point{225, 502}));
        EXPECT_THAT(game.takeMessages(), ElementsAre("qmwGamePausing"));

        tap(place);
        EXPECT_THAT(game.takeMessages(), ElementsAre("qmwGameResumed"));
        EXPECT_EQ(pixel(300, 100), FixtureGame::COLOR);
    }
}

TEST_F(ControllerTest, OffersTheBackKeyToThePanelThenTheGameThenTheSystem) {
    play();
    game.fields["gameHandlesBackButton"] = true;
    game.command("qmRequestShowMoreGames");
    // Space leaves no trace in the messages below; the first Back closes the panel, and the second
    // reaches the game.
    press(Key::SPACE);
    press(Key::BACK);
    press(Key::BACK);
    EXPECT_THAT(game.takeMessages(),
                ElementsAre("qmwMoreGamesShowing", "qmwMoreGamesDismissed", "qmUserPressedBackButton"));
    EXPECT_THAT(debugLines, HasInOrder({"Game state is:more_games", "Game state is:main_menu"}));
    EXPECT_TRUE(app().active());

    // The field is read at each key press, so changing it in mid-game sends the next Back to the
    // system, which deactivates the app.
    game.fields["gameHandlesBackButton"] = false;
    press(Key::BACK);
    EXPECT_THAT(game.takeMessages(), ElementsAre("qmwGamePausing"));
    EXPECT_EQ(app().idleMode(), IdleMode::Normal);
    app().setActive(true);
    advance(250);
    EXPECT_EQ(app().idleMode(), IdleMode::KeepAwake);

    // With no game left, Back still deactivates the app, but the idle mode no longer follows and
    // stays at KeepAwake.
    host().shutdownGame();
    press(Key::BACK);
    EXPECT_FALSE(app().active());
    EXPECT_EQ(app().idleMode(), IdleMode::KeepAwake);
}

TEST_F(ControllerTest, EndsTheAppWhenItsOneGameQuits) {
    play();
    // A false result from run() tells that the game ended inside the call.
    EXPECT_FALSE(game.run([&] { game.command("qmRequestQuitGame"); }));
    EXPECT_THAT(debugLines, HasInOrder({"quitGame", "shutting down game", "TrackingManager: GameQuit"}));
    EXPECT_EQ(app().exitStatus(), 0);
}

TEST_F(ControllerTest, HasAConsoleOnTheDesktopWhoseButtonIsTheBackKey) {
    // Reopens the inherited harness_ member so that the test can reach the console.
    struct Controller : AppController {
        using AppController::AppController;
        using AppController::harness_;
    };
    install({.settings = {{"ctx", "desktop"}}});
    boot();
    // Ends the game of the controller made by boot(), so that the one built below hosts the game
    // by itself.
    root().appController->quitGame();
    Controller controller(stage(), {}, root().ctx);
    controller.loadGame(GameWrapper::GAME_URL);
    settle();
    game.fields["gameHandlesBackButton"] = true;

    const TextField& console = controller.harness_->console();
    // Marks where the new lines begin. The line break sits at index plain, so plain + 1 is the
    // first letter of "bad".
    const std::size_t plain = console.length();
    controller.log("bad", LogFunction::ERROR_LEVEL);
    game.command("qmLog", {"good"});
    EXPECT_THAT(console.text(), AllOf(StartsWith("[Sandbox Start]\nLoad game..."), EndsWith("\nbad\nAPI log:good")));
    EXPECT_EQ(console.formatAt(plain - 1), console.defaultFormat());
    EXPECT_EQ(console.formatAt(plain + 1), (TextFormat{.size = 16, .color = 0xFF0000, .bold = true}));
    // The error style must end with its own line and not run on into later text.
    EXPECT_EQ(console.formatAt(console.length() - 1), console.defaultFormat());

    // The press goes to the stage that holds the console, through that stage's own router.
    InputRouter& input = console.stage()->input();
    input.pointerPressed({50, 620});
    input.pointerReleased({50, 620});
    EXPECT_EQ(game.messages.back(), "qmUserPressedBackButton");
}

TEST_F(ControllerTest, LaysConsoleButtonsOutInARow) {
    int taps = 0;
    const auto command = std::make_shared<InlineCommand>("Count", [&] { ++taps; });
    const auto first = std::make_shared<SimpleButton>(command);
    const auto second = std::make_shared<SimpleButton>(command);
    // The gap of 4 applies before the first button too: x is 10 + 4 = 14 and y is 20 + 4 = 24. The
    // second starts at 14 + width + 4. The 1 by 1 box does not limit the row.
    ButtonLayout row({10, 20, 1, 1}, 4);
    row.addButton(first);
    EXPECT_EQ(row.addButton(second), 2u);
    row.attach(stage());
    row.layout();
    EXPECT_EQ(first->localToGlobal({}), (Point{14, 24}));
    EXPECT_EQ(second->localToGlobal({}), (Point{18 + first->width(), 24}));

    // Both buttons share one command, so a count of 1 shows that disposal silences the first
    // button and leaves the command working for the second.
    first->dispose();
    tap(*first);
    tap(*second);
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace wrapper
