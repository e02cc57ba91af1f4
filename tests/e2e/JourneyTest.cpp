/*
 * Plays the real application from outside: a test starts the app, acts on what the screen shows,
 * and judges the run by its exit code, output, log and save file. Where a test starts the app a
 * second time, the save file carries the progress over.
 */
#include "driver/RealAppTest.h"

namespace e2e {
namespace {

using namespace testing;

class JourneyTest : public RealAppTest {};

TEST_F(JourneyTest, APlayerClearsALevelQuitsAndContinues) {
    start();
    waitFor(shipped::splash());
    startNewGame();
    clearLevel(0);
    leaveLevel();
    chooseOnTitle("Quit");
    EXPECT_EQ(app->waitForExit(), 0);
    EXPECT_EQ(app->output(), "");
    // Clearing level 0 moves the save on to level 1, which is where Continue must lead in the
    // second run.
    EXPECT_EQ(save()["savedLevel"].toText(), "1");

    start();
    chooseOnTitle("Continue");
    waitFor(shipped::level(1));
    expectCleanStop();
}

TEST_F(JourneyTest, TheDesktopDescriptorPlaysBesideItsConsoleEvenWithoutASoundDevice) {
    audioDriver = "none";
    support::writeFile(savePath(), SAVE_IN_LEVEL_2);
    start({"--descriptor", shippedDescriptor("desktop")});
    chooseOnTitle("Continue");
    waitFor(shipped::level(2));
    waitForLog("No sound device");
    waitForLog("Game state is:playing");
    EXPECT_TRUE(desktop.findWindow("Test console"));
    expectCleanStop();
}

TEST_F(JourneyTest, ThePickerStartsTheGameAndComesBackWhenItQuits) {
    start({"--descriptor", shippedDescriptor("picker"), "--trace"});
    // The second visit shows that the game can be started again after it has quit to the picker.
    for (int visit = 0; visit < 2; ++visit) {
        waitFor(shipped::picker());
        tap(shipped::pickerButton("btn_loadgame_game"));
        startNewGame();
        leaveLevel();
        chooseOnTitle("Quit");
    }
    waitFor(shipped::picker());
    tap(shipped::pickerButton("btn_quit"));
    EXPECT_EQ(app->waitForExit(), 0);
    EXPECT_THAT(app->output(), HasSubstr("[DailyUpdater]"));
}

} // namespace
} // namespace e2e
