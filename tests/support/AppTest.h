#pragma once

#include "runtime/core/Error.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/values/Value.h"
#include "runtime/display/Stage.h"
#include "runtime/system/Application.h"
#include "support/Doubles.h"
#include "support/Paths.h"
#include "support/ScriptedExtension.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace runtime {
void PrintTo(const Value& value, std::ostream* out);
void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
} // namespace runtime

namespace support {

/// What a test's descriptor says.
struct AppSetup {
    std::map<std::string, std::string> settings;
    std::map<std::string, std::string> buildSettings;
    bool landscape = false;
    std::vector<std::string> invocationArguments;
};

/// The fixture of every test: a fresh application on a manual clock, with empty data folders.
///
/// Packaged files are those written by package(), then the shipped ones. An error that ends an event of the app's own
/// class domain fails the test, unless the test takes it with takeUncaughtErrors().
class AppTest : public testing::Test {
public:
    static constexpr char APPLICATION_ID[] = "com.quillmere.tessaroon";

    AppTest();
    ~AppTest() override;

    /// Ends the application and starts a new one on the same folders, without extensions, programs or recorded output.
    void restart(const AppSetup& setup = {});

    runtime::Application& app() { return *application_; }
    runtime::Stage& stage() { return application_->stage(); }

    /// Runs the events that are due now, local loads among them, until none is left. The clock stands still.
    void settle();
    /// Moves the clock, running every timer and frame on the way.
    void advance(double milliseconds);
    void frames(int count = 1);
    /// Moves the clock frame by frame until the condition holds; fails the test after `limit` milliseconds.
    void advanceUntil(const std::function<bool()>& condition, double limit = 60000);
    /// Lets the network and windows work, on a standing clock, until the condition holds; fails the test if it never
    /// does.
    void waitUntil(const std::function<bool()>& condition);

    // Input goes the way of a real pointer or keyboard, in stage units, and is followed by settle().
    void hover(runtime::Point position);
    void tap(runtime::Point position);
    /// At the middle of the object, whatever may cover it.
    void tap(const runtime::DisplayObject& object);
    void press(int keyCode);
    void type(const std::string& text);

    /// The colour that the stage shows there.
    runtime::Rgb pixel(int x, int y);
    /// Writes a PNG, to look at.
    void screenshot(const std::string& path);
    /// The texts of the visible text fields on the stage, lowest first.
    std::vector<std::string> visibleTexts();
    /// The topmost visible text field that shows exactly this, or null.
    runtime::DisplayObjectPtr findText(const std::string& text);
    /// The topmost object of that name on the stage, visible or not, or null.
    runtime::DisplayObjectPtr findNamed(const std::string& name);

    void package(const std::string& name, const std::string& bytes);
    /// Removes the shipped files, fonts apart, from the package from the next restart() on.
    void hideShippedPackage() { shippedPackage_ = false; }
    std::string dataDirectory() const { return folder_.path() + "/data"; }
    ScriptedExtension& installExtension(const std::string& id);
    std::vector<runtime::Error> takeUncaughtErrors();

    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<ScriptedRandom> random;
    std::shared_ptr<RecordingSoundDevice> sounds;
    /// Each as "tag: text".
    std::vector<std::string> deviceLog;
    std::vector<std::string> traces;
    std::vector<std::string> openedLinks;
    bool refuseLinks = false;
    std::vector<runtime::NetworkInterface> networkInterfaces;

private:
    TemporaryDirectory folder_;
    bool shippedPackage_ = true;
    std::vector<runtime::Error> uncaughtErrors_;
    std::unique_ptr<runtime::Application> application_;
};

} // namespace support
