#pragma once

#include "driver/Desktop.h"
#include "driver/Shipped.h"
#include "runtime/core/values/Value.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace e2e {

/// The built executable on a desktop and in a home folder of its own, and a player who looks and clicks.
/// A failed test prints the device log and leaves a picture of the window in the build folder.
class RealAppTest : public testing::Test {
public:
    static constexpr char WINDOW_TITLE[] = "Tessaroon";
    /// Modes of play, as their buttons set them. Casual play has no clock and forgives misses.
    static constexpr char CASUAL[] = "casualMode,true";
    static constexpr char TIMED[] = "casualMode,false;setVar,challengeMode,false";

    static constexpr char SAVE_IN_LEVEL_2[] = R"({"savedLevel":2,"savedHints":4,"highestSceneReached":2,)"
                                              R"("currentMode":"interface_story","casualMode":"true"})";

    static std::string shippedDescriptor(const std::string& name);

    /// Kills the app if it runs, and starts it.
    void launch(const std::vector<std::string>& arguments = {});
    /// Launches it and waits for its window.
    void start(const std::vector<std::string>& arguments = {});
    /// With the player's descriptor.
    void startWithoutSplash();
    /// As logging out ends it.
    void expectCleanStop();

    bool shows(const Landmark& landmark);
    void waitFor(const Landmark& landmark);
    void waitForLog(const std::string& words);
    /// A position on the stage.
    void tap(runtime::Point position);
    /// Waits for the title first.
    void chooseOnTitle(const std::string& text);

    /// From the title to the first level.
    void startNewGame(const std::string& mode = CASUAL);
    /// From a level of casual play into the next.
    void clearLevel(int id);
    /// From a level to the title.
    void leaveLevel();

    std::string savePath() const;
    runtime::Value save() const;

protected:
    void TearDown() override;
    std::vector<std::string> environment() const;

    const support::TemporaryDirectory home;
    Desktop desktop;
    std::string executable = support::buildDirectory() + "/bin/tessaroon";
    std::string audioDriver = "dummy";
    std::optional<Process> app;

private:
    /// The driver decodes pictures, which takes an application in this process too.
    class LocalApplication : support::AppTest {
        void TestBody() override {}
    };

    /// Gives up at once when the app has ended.
    void waitOnApp(const std::string& awaited, const std::function<bool()>& hasCome);

    LocalApplication localApplication_;
    runtime::Rect window_;
};

} // namespace e2e
