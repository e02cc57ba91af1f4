#include "driver/RealAppTest.h"

#include <csignal>

namespace e2e {
namespace {

using namespace testing;

/// A limit on the size of files stops a save at a known byte: fatally or, with its signal ignored, as a full disk does.
class SaveFaultTest : public RealAppTest {
public:
    static constexpr std::size_t PART_OF_A_SAVE = 100;

    void SetUp() override { support::writeFile(savePath(), SAVE_IN_LEVEL_2); }

    /// The level's start saves.
    void continueWithTooLittleRoom(void (*onSignal)(int)) {
        // The app inherits the signal's handling.
        const auto before = std::signal(SIGXFSZ, onSignal);
        startWithoutSplash();
        std::signal(SIGXFSZ, before);

        waitFor(shipped::title());
        app->limitFileSize(PART_OF_A_SAVE);
        chooseOnTitle("Continue");
    }
};

TEST_F(SaveFaultTest, DeathInTheMiddleOfASaveLeavesTheLastOne) {
    continueWithTooLittleRoom(SIG_DFL);
    EXPECT_EQ(app->waitForExit(), Process::SIGNALLED + SIGXFSZ);
    EXPECT_EQ(support::readFile(savePath()), SAVE_IN_LEVEL_2);

    startWithoutSplash();
    chooseOnTitle("Continue");
    waitFor(shipped::level(2));
}

TEST_F(SaveFaultTest, PlayGoesOnWithAFullDiskAndIsSavedOnceThereIsRoom) {
    continueWithTooLittleRoom(SIG_IGN);
    waitFor(shipped::level(2));
    clearLevel(2);
    waitForLog("Cannot write saveStatetessaroon.json");
    EXPECT_EQ(support::readFile(savePath()), SAVE_IN_LEVEL_2);

    app->limitFileSize(1 << 20);
    expectCleanStop();
    EXPECT_EQ(save()["savedLevel"].toText(), "3");
}

} // namespace
} // namespace e2e
