/*
 * Plays the built executable from outside, as a person would: it looks at captured patches of the
 * window, clicks on the desktop and reads the log from the app's error output. start() launches
 * the app and stores where its window lies, and shows() and tap() add that position to theirs, so
 * they need it first. Menu steps wait for a screen's landmark before they tap. These waits go
 * through waitOnApp, which also notices when the app has ended.
 */
#include "driver/RealAppTest.h"

#include "driver/Wait.h"
#include "runtime/xml/Json.h"

#include <csignal>
#include <iostream>

namespace e2e {

using namespace runtime;

namespace {

constexpr char GAME_SCREEN[] = "interface_story";
// Positions on the stage, like those that Shipped.cpp works out from the game's files.
constexpr Point FIRST_THUMBNAIL{92, 210};
constexpr Point WORD_LIST{250, 950};

} // namespace

std::string RealAppTest::shippedDescriptor(const std::string& name) {
    return support::shippedPackageDirectory() + "/descriptors/" + name + ".xml";
}

void RealAppTest::launch(const std::vector<std::string>& arguments) {
    app.reset();
    // Without this wait, start() could take the last app's window for the new one.
    waitUntil("the last window to go", [this] { return !desktop.findWindow(WINDOW_TITLE); });

    std::vector<std::string> command{executable};
    command.insert(command.end(), arguments.begin(), arguments.end());
    app.emplace(command, environment());
}

void RealAppTest::start(const std::vector<std::string>& arguments) {
    launch(arguments);
    waitOnApp("the window", [this] {
        // Stays empty until a visible window is found, and TearDown goes by this to tell whether
        // there is anything to picture.
        window_ = desktop.findWindow(WINDOW_TITLE).value_or(Rect());
        return !window_.empty();
    });
}

void RealAppTest::startWithoutSplash() {
    const std::string path = home.path() + "/descriptor.xml";
    // Adds the setting to a copy in the home folder, so the shipped descriptor is left as it is.
    support::writeFile(path, replaceFirst(support::readFile(shippedDescriptor("player")), "<description>",
                                          R"(<description><text lang="spl">false</text>)"));
    start({"--descriptor", path});
}

void RealAppTest::expectCleanStop() {
    app->signal(SIGTERM);
    // Zero means that the app handled the signal and ended by itself. Killed by it, it would give
    // 128 + 15 = 143.
    EXPECT_EQ(app->waitForExit(), 0);
}

bool RealAppTest::shows(const Landmark& landmark) {
    // With the window at 10, 20, a patch at 170, 380 is captured at 180, 400. The picture that
    // comes back starts at 0, 0, as isIn expects.
    return landmark.isIn(*desktop.capture(Matrix::translation(window_.x, window_.y).map(landmark.patch)));
}

void RealAppTest::waitFor(const Landmark& landmark) {
    waitOnApp(landmark.name, [&] { return shows(landmark); });
}

void RealAppTest::waitForLog(const std::string& words) {
    // The log is kept from the launch on, so an entry written before this call counts too.
    waitOnApp("the log entry " + words, [&] { return app->errors().find(words) != std::string::npos; });
}

void RealAppTest::tap(Point position) {
    desktop.click({window_.x + position.x, window_.y + position.y});
}

void RealAppTest::chooseOnTitle(const std::string& text) {
    waitFor(shipped::title());
    tap(shipped::button("root", text));
}

void RealAppTest::startNewGame(const std::string& mode) {
    chooseOnTitle("Play");
    waitFor(shipped::modeChoice());
    tap(shipped::button("selectMode", mode));
    waitFor(shipped::clueChoice());
    // The button is found by its action, which contains the name of the game screen.
    tap(shipped::button("selectFindStyle", GAME_SCREEN));
    waitFor(shipped::levelChoice());
    tap(FIRST_THUMBNAIL);
    waitFor(shipped::level(0));
}

void RealAppTest::clearLevel(int id) {
    // Taps the objects in the order of objectsOf, without waiting in between.
    for (const Point object : shipped::objectsOf(id))
        tap(object);

    // The list ignores taps until it says "Tap to continue".
    const Landmark next = shipped::level(id + 1);
    // Taps again at every poll, and looks for the next level right after the tap, so that the
    // tapping stops once it shows.
    waitOnApp(next.name, [&] {
        tap(WORD_LIST);
        return shows(next);
    });
}

void RealAppTest::leaveLevel() {
    tap(shipped::button(GAME_SCREEN, "pauseGame"));
    waitFor(shipped::pausePanel());
    tap(shipped::button(GAME_SCREEN, "Main Menu"));
    waitFor(shipped::title());
}

std::string RealAppTest::savePath() const {
    return home.path() + "/data/com.quillmere.tessaroon/stores/saveStatetessaroon.json";
}

Value RealAppTest::save() const {
    return parseJson(support::readFile(savePath()));
}

void RealAppTest::TearDown() {
    // A test that has not launched the app has no log to judge.
    if (!app)
        return;
    EXPECT_THAT(app->errors(), testing::Not(testing::ContainsRegex("Uncaught error|GAME ERROR")));
    if (!HasFailure())
        return;

    std::cout << "The device log:\n" << app->errors();
    if (!window_.empty()) {
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        const std::string path = support::buildDirectory() + "/tests/e2e/" + test + ".png";
        support::writeFile(path, desktop.capture(window_)->encodePng());
        std::cout << "The window: " << path << '\n';
    }
}

// The whole environment of the app, as Process passes on nothing else. Home and data folder lie in
// the test's temporary directory, which is where savePath() looks.
std::vector<std::string> RealAppTest::environment() const {
    return {"DISPLAY=" + desktop.name(), "HOME=" + home.path(), "XDG_DATA_HOME=" + home.path() + "/data",
            "XDG_RUNTIME_DIR=" + home.path(), "SDL_AUDIODRIVER=" + audioDriver,
            // Without an address, the app's first call to the message bus would start one, which outlives the test.
            "DBUS_SESSION_BUS_ADDRESS=disabled:",
            // As for the test programs themselves, in support/main.cpp.
            "ASAN_OPTIONS=intercept_tls_get_addr=0", "LANG=C.UTF-8"};
}

void RealAppTest::waitOnApp(const std::string& awaited, const std::function<bool()>& hasCome) {
    // Asking for the status also empties the app's pipes, so that it cannot get stuck on a full
    // one while the test waits. The exception leaves the wait at once, where a dead app would
    // otherwise use up the whole time.
    waitUntil(awaited, [&] {
        if (const auto status = app->exitStatus())
            throw std::runtime_error("The app ended with status " + std::to_string(*status) + " before " + awaited);
        return hasCome();
    });
}

} // namespace e2e
