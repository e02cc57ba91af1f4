#include "support/AppTest.h"

#include "runtime/core/time/Scheduler.h"
#include "runtime/display/input/InputRouter.h"
#include "runtime/system/Platform.h"
#include "runtime/text/TextField.h"
#include "runtime/xml/Json.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace runtime {

void PrintTo(const Value& value, std::ostream* out) {
    *out << (value.isNumber() ? value.toText() : toJson(value));
}

void PrintTo(const Point& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ")";
}

} // namespace runtime

namespace support {

using namespace runtime;

namespace {

constexpr std::uint64_t SEED = 1;
constexpr auto PATIENCE = std::chrono::seconds(60);
/// Frame times are sums of fractions; a frame that falls on the end of a span belongs to the span.
constexpr double TIME_TOLERANCE = 1e-6;

std::string escaped(const std::string& text) {
    return replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;");
}

std::string descriptorText(const AppSetup& setup) {
    std::string text = std::string("<application><id>") + AppTest::APPLICATION_ID +
                       "</id><versionNumber>1.0.0</versionNumber><initialWindow><renderMode>cpu</renderMode>"
                       "<aspectRatio>" +
                       (setup.landscape ? "landscape" : "portrait") + "</aspectRatio></initialWindow><description>";
    for (const auto& [key, value] : setup.settings)
        text += "<text lang=\"" + key + "\">" + escaped(value) + "</text>";
    text += "</description><buildSettings>";
    for (const auto& [name, value] : setup.buildSettings)
        text += "<setting name=\"" + name + "\">" + escaped(value) + "</setting>";
    return text + "</buildSettings></application>";
}

/// In drawing order.
void collect(const Sprite& parent, bool onlyVisible, std::vector<DisplayObjectPtr>& found) {
    for (const auto& child : parent.children()) {
        if (onlyVisible && !child->visible())
            continue;
        found.push_back(child);
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
            collect(*sprite, onlyVisible, found);
    }
}

std::vector<TextFieldPtr> visibleFields(const Stage& stage) {
    std::vector<DisplayObjectPtr> objects;
    collect(stage, true, objects);
    std::vector<TextFieldPtr> fields;
    for (const auto& object : objects) {
        if (auto field = std::dynamic_pointer_cast<TextField>(object))
            fields.push_back(std::move(field));
    }
    return fields;
}

} // namespace

AppTest::AppTest() {
    restart();
}

AppTest::~AppTest() {
    application_.reset();
    for (const Error& error : uncaughtErrors_)
        ADD_FAILURE() << "Uncaught error: " << error.message() << " (" << error.location() << ")";
}

void AppTest::restart(const AppSetup& setup) {
    application_.reset();
    clock = std::make_shared<ManualClock>();
    random = std::make_shared<ScriptedRandom>(SEED);
    sounds = std::make_shared<RecordingSoundDevice>();
    deviceLog.clear();
    traces.clear();
    openedLinks.clear();

    std::vector<std::string> packageDirectories{folder_.path() + "/package"};
    if (shippedPackage_) {
        packageDirectories.push_back(shippedPackageDirectory());
    } else {
        std::filesystem::create_directories(packageDirectories.front());
        std::filesystem::copy(shippedPackageDirectory() + "/fonts", packageDirectories.front() + "/fonts",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    }

    application_ = std::make_unique<Application>(Application::Options{
        .descriptor = Descriptor::parse(descriptorText(setup)),
        .packageDirectories = packageDirectories,
        .dataDirectory = dataDirectory(),
        .documentsDirectory = folder_.path() + "/documents",
        .invocationArguments = setup.invocationArguments,
        .clock = clock,
        .random = random,
        .soundDevice = sounds,
        .linkOpener =
            [this](const std::string& link) {
                if (!refuseLinks)
                    openedLinks.push_back(link);
                return !refuseLinks;
            },
        .networkInterfaces = [this] { return networkInterfaces; },
        .deviceLogSink = [this](const std::string& line) { deviceLog.push_back(line); },
        .traceSink = [this](const std::string& line) { traces.push_back(line); },
    });
    app().domain().setUncaughtErrorListener([this](const Error& error) { uncaughtErrors_.push_back(error); });
}

void AppTest::settle() {
    constexpr int MOST_ROUNDS = 100000;
    for (int round = 0; app().scheduler().nextDue() <= clock->now; ++round) {
        ASSERT_LT(round, MOST_ROUNDS) << "Events keep posting further events";
        app().scheduler().runDue();
    }
}

void AppTest::advance(double milliseconds) {
    const double end = clock->now + milliseconds;
    settle();
    while (app().scheduler().nextDue() <= end + TIME_TOLERANCE && !HasFatalFailure()) {
        clock->now = app().scheduler().nextDue();
        settle();
    }
    clock->now = std::max(clock->now, end);
}

void AppTest::frames(int count) {
    const Handle counter = app().scheduler().onFrame(FramePhase::Paint, [&count] { --count; });
    while (count > 0 && !HasFatalFailure()) {
        clock->now = std::max(clock->now, app().scheduler().nextDue());
        settle();
    }
}

void AppTest::advanceUntil(const std::function<bool()>& condition, double limit) {
    const double end = clock->now + limit;
    for (settle(); !condition() && !HasFatalFailure(); frames())
        ASSERT_LT(clock->now, end) << "The condition did not come true";
}

void AppTest::waitUntil(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + PATIENCE;
    for (settle(); !condition(); settle()) {
        ASSERT_TRUE(std::chrono::steady_clock::now() < end) << "The condition did not come true";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Platform::processEvents();
    }
}

void AppTest::hover(Point position) {
    stage().input().pointerMoved(position);
    settle();
}

void AppTest::tap(Point position) {
    stage().input().pointerMoved(position);
    stage().input().pointerPressed(position);
    stage().input().pointerReleased(position);
    settle();
}

void AppTest::tap(const DisplayObject& object) {
    tap(object.localToGlobal(object.contentBounds().centre()));
}

void AppTest::press(int keyCode) {
    stage().input().keyPressed(KeyEvent(KeyEvent::DOWN, keyCode));
    stage().input().keyReleased(KeyEvent(KeyEvent::UP, keyCode));
    settle();
}

void AppTest::type(const std::string& text) {
    stage().input().textEntered(text);
    settle();
}

Rgb AppTest::pixel(int x, int y) {
    return stage().snapshot()->pixel(x, y) & 0xFFFFFF;
}

void AppTest::screenshot(const std::string& path) {
    writeFile(path, stage().snapshot()->encodePng());
}

std::vector<std::string> AppTest::visibleTexts() {
    std::vector<std::string> texts;
    for (const auto& field : visibleFields(stage()))
        texts.push_back(field->text());
    return texts;
}

DisplayObjectPtr AppTest::findText(const std::string& text) {
    const auto fields = visibleFields(stage());
    const auto found =
        std::find_if(fields.rbegin(), fields.rend(), [&](const auto& field) { return field->text() == text; });
    return found == fields.rend() ? nullptr : *found;
}

DisplayObjectPtr AppTest::findNamed(const std::string& name) {
    std::vector<DisplayObjectPtr> objects;
    collect(stage(), false, objects);
    const auto found =
        std::find_if(objects.rbegin(), objects.rend(), [&](const auto& object) { return object->name() == name; });
    return found == objects.rend() ? nullptr : *found;
}

void AppTest::package(const std::string& name, const std::string& bytes) {
    writeFile(folder_.path() + "/package/" + name, bytes);
}

ScriptedExtension& AppTest::installExtension(const std::string& id) {
    const auto extension = std::make_shared<ScriptedExtension>();
    app().addExtension(id, extension);
    return *extension;
}

std::vector<Error> AppTest::takeUncaughtErrors() {
    return std::exchange(uncaughtErrors_, {});
}

} // namespace support
