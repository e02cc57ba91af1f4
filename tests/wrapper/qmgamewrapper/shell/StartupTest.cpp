/*
 * Checks how an app starts: the order of its steps, the settings it reads, and what it creates or
 * leaves out. A test installs settings and scripted extensions first and boots afterwards, because
 * start-up asks the extensions whether they are supported. `play` does both in one go where
 * nothing has to be scripted in between. Results are read from the debug lines, the stats, the
 * stage and the root object. The device store tests run against a loopback server and wait for its
 * requests.
 */
#include "wrapper/qmgamewrapper/startup/Startup.h"

#include "runtime/xml/Json.h"
#include "support/LoopbackServer.h"
#include "wrapper/ShellTest.h"
#include "wrapper/natives/net/DeviceSharedObject.h"
#include "wrapper/natives/qmnotifyservice/QMNotifyExtension.h"
#include "wrapper/qmgamewrapper/context/AppContext.h"
#include "wrapper/qmgamewrapper/device/AudioEnhancement.h"
#include "wrapper/qmgamewrapper/device/LocalNotifications.h"
#include "wrapper/qmgamewrapper/device/RateBox.h"

namespace wrapper {
namespace {

using namespace runtime;
using namespace testing;
using runtime::Value;

class StartupTest : public ShellTest {
public:
    // Returns the scripted extension so that a test can add answers or failures before it boots
    // and read the calls afterwards.
    support::ScriptedExtension& installSupported(const std::string& id) {
        support::ScriptedExtension& sdk = installExtension(id);
        sdk.answer("isSupported", true);
        return sdk;
    }
};

TEST_F(StartupTest, RunsInTwoStagesAndAFixedOrder) {
    install({.settings = {{"tap", "true"}, {"dev", "kvr"}, {"not", "news"}, {"gas", "true"}}});
    Startup::run(stage());
    // Stops one millisecond short of the second stage. The session id is already set by then, but
    // there is no game wrapper yet and only the loading text shows.
    advance(999);
    EXPECT_THAT(visibleTexts(), ElementsAre("Loading..."));
    EXPECT_EQ(root().sessionId, support::ManualClock::START_OF_RUN);
    EXPECT_EQ(GameWrapper::current(), nullptr);

    // Completes the 1000 milliseconds, which removes the loading text and runs the delayed stage
    // up to loading the game.
    advance(1);
    EXPECT_THAT(visibleTexts(), IsEmpty());
    EXPECT_THAT(debugLines,
                HasInOrder({"600 x 1024", "Orientation:portrait", "immediateStartup()", "Starting DSO with context:ark",
                            "duid:unknown", "Ark Context", "DSO is offline.  Dumping values.", "delayedStartup",
                            "Tap to resume: true", "Creating QuickLaunchManager", "Single.", "Game Wrapper Created.",
                            "Notifications enabled:", "Fully Initialized.", "Loading game:game.qmm"}));
    // Compares the whole list, so any further stat sent during start-up fails here.
    EXPECT_THAT(stats(), ElementsAre("36=unknown", "1", "8"));
    EXPECT_EQ(root().ctx->developer, "kvr");
    EXPECT_TRUE(root().show3rdPartyWithInternal);
    EXPECT_FALSE(root().showGameStartAd);
    EXPECT_EQ(app().idleMode(), IdleMode::KeepAwake);
}

TEST_F(StartupTest, WritesOnlyItsMilestonesWithoutDebugging) {
    install({.settings = {{"dbg", "false"}}});
    boot();
    EXPECT_THAT(debugLines, ElementsAre("immediateStartup()", "duid:unknown", "delayedStartup", "Fully Initialized."));

    // Skipping the device store also removes the `duid` line and leaves no store instance behind.
    install({.settings = {{"dbg", "false"}, {"dso", "skip"}}});
    boot();
    EXPECT_THAT(debugLines, ElementsAre("immediateStartup()", "delayedStartup", "Fully Initialized."));
    EXPECT_EQ(DeviceSharedObject::instance(), nullptr);
}

TEST_F(StartupTest, SetsTheStageUp) {
    // The first row shows the fallbacks for unknown names: show all, centred, low quality. Several
    // names share one result, such as "exact" and "exactFit".
    const struct {
        std::string mode;
        std::string quality;
        ScaleMode scaleMode;
        StageAlign align;
        StageQuality expectedQuality;
    } cases[] = {
        {"other", "other", ScaleMode::ShowAll, StageAlign::Centre, StageQuality::Low},
        {"noScale", "best", ScaleMode::NoScale, StageAlign::TopLeft, StageQuality::Best},
        {"noScaleForced", "high", ScaleMode::NoScale, StageAlign::TopLeft, StageQuality::High},
        {"noScaleBottomAlign", "medium", ScaleMode::NoBorder, StageAlign::Bottom, StageQuality::Medium},
        {"exact", "", ScaleMode::ExactFit, StageAlign::Centre, StageQuality::Low},
        {"exactFit", "", ScaleMode::ExactFit, StageAlign::Centre, StageQuality::Low},
    };
    for (const auto& [mode, quality, scaleMode, align, expectedQuality] : cases) {
        SCOPED_TRACE(mode);
        play({.settings = {{"stg", mode}, {"qua", quality}}});
        EXPECT_EQ(stage().scaleMode(), scaleMode);
        EXPECT_EQ(stage().align(), align);
        EXPECT_EQ(stage().quality(), expectedQuality);
        EXPECT_EQ(root().useExactScale, scaleMode == ScaleMode::ExactFit);

        stage().setViewSize({300, 200});
        // A resize is logged in the unscaled mode alone, so the count must be 1 there and 0
        // elsewhere; the comparison yields just that number.
        EXPECT_EQ(std::ranges::count(debugLines, "300 x 200"), scaleMode == ScaleMode::NoScale);
    }
}

TEST_F(StartupTest, SizesTheWindowOnlyForTheDesktopContextByName) {
    // A size that is not a number is ignored, so the height stays at 1024 while the width becomes
    // 480.
    play({.settings = {{"ctx", "desktop"}, {"wid", "480"}, {"hei", "tall"}}});
    EXPECT_EQ(stage().viewSize(), (Size{480, 1024}));
    // An unknown context ignores the width altogether and keeps 600 by 1024.
    play({.settings = {{"ctx", "unheard of"}, {"wid", "480"}}});
    EXPECT_EQ(stage().viewSize(), (Size{600, 1024}));
}

TEST_F(StartupTest, CreatesTheDeviceServicesThatAreSupported) {
    // The setting alone is not enough: without a supported rating extension the prompt stays off.
    play({.settings = {{"rat", "5"}}});
    EXPECT_FALSE(root().useRatePrompt);

    install({.settings = {{"rat", "5"}, {"loc", "true"}}});
    auto& rateBox = installSupported(RateBox::ID);
    auto& notifications = installSupported(LocalNotifications::ID);
    auto& audio = installSupported(AudioEnhancement::ID);
    boot();
    EXPECT_TRUE(root().useRatePrompt);
    // The 5 among the last numbers comes from the `rat` setting.
    EXPECT_THAT(rateBox.takeCalls(), Contains("create(,Rate This Game,If you like this app, please take a moment to "
                                              "rate it.  Thanks!,Rate Now,Not Now,Don't ask again,0,5,0,1)"));
    EXPECT_THAT(notifications.takeCalls(),
                ElementsAre("isSupported()", "create()",
                            StartsWith("schedule(100,30,Come back!,Hey, you should come play some more.,Play now,{")));
    EXPECT_THAT(audio.takeCalls(), Contains("create()"));

    // Acts as the device reporting that a notification brought the app back. `settle` lets the
    // event arrive before the lines are read.
    notifications.sendStatus(LocalNotifications::RESUMED_FROM_NOTIFICATION, "",
                             Value::Map{{"title", "T"}, {"message", "M"}, {"extraData", Value::Map{{"a", 1}}}});
    settle();
    EXPECT_THAT(debugLines, HasInOrder({"OnNotification", R"(resumedFromNotification: T/ M /{"a":1})"}));

    game.command("customCommand", {"incrementRateBox"});
    EXPECT_THAT(rateBox.takeCalls(), Contains("incrementEventCount()"));
    game.call("scheduleLocalNotification", {1.5, "Title", "Text"});
    // The two arguments that the game left out are passed on as null.
    EXPECT_THAT(notifications.takeCalls(), Contains("schedule(100,1.5,Title,Text,null,null)"));
}

TEST_F(StartupTest, GoesOnWhenAnOptionalServiceFails) {
    // Channels are separated by semicolons. "bad one" is refused for its space, and "good" must
    // still get its service.
    install({.settings = {{"loc", "true"}, {"not", "bad one;good"}}});
    // The failures are scripted before `boot`, as both calls happen during start-up. Each must end
    // as a logged line, with the game still running.
    installSupported(LocalNotifications::ID).fail("schedule");
    installSupported(AudioEnhancement::ID).fail("create");
    auto& poll = installExtension(QMNotifyExtension::EXTENSION_ID);
    boot();
    EXPECT_THAT(debugLines, Contains(StartsWith("Error starting audio enhancement:")));
    EXPECT_THAT(debugLines, HasInOrder({"Error testing local notification",
                                        "Error creating poll service:Channel must be alphanumeric, no spaces, periods, "
                                        "symbols, etc.",
                                        "Creating poll service for:good"}));
    EXPECT_THAT(poll.takeCalls(), ElementsAre("initExtension()", "checkPollService(good,ark)"));
    EXPECT_TRUE(game.running());
}

TEST_F(StartupTest, LeavesOverlaysAndChannelsToTheConnectorOnGooglePlayAlone) {
    for (const std::string context : {"googleplay", "appebee"}) {
        install({.settings = {{"ctx", context}, {"kvr", ""}, {"not", "news"}, {"ovr", "notify"}}});
        auto& poll = installExtension(QMNotifyExtension::EXTENSION_ID);
        boot();
        // Both rounds use the same settings apart from the context, so the context alone decides
        // who handles overlays and channels.
        const bool connector = context == "googleplay";
        EXPECT_THAT(debugLines, Contains(connector ? "Skipping overlays, using mirrim" : "Setting up game overlays"));
        EXPECT_EQ(poll.calls.empty(), connector);
    }
}

TEST_F(StartupTest, FillsTheDeviceStoreOnceItHasSynced) {
    const std::string key = std::string("air.") + APPLICATION_ID + "_message";
    support::LoopbackServer server;
    // The server gives this same answer in both rounds, so the second one also begins with the
    // message "offer" and the old value of "kept".
    server.answer("/", {.body = R"({"subObjects": {"kept": "old", ")" + key + R"(": "offer"}})"});
    for (const std::string clear : {"false", "true"}) {
        // The server outlives both rounds and keeps its requests, so the wait counts from here.
        const std::size_t before = server.requests().size();
        play({.settings = {{"dso", "kept,new;added,1"}, {"clr", clear}},
              .buildSettings = {{"deviceStoreServer", server.url()}}});
        // Two requests are expected per round, and the body of the last one is the store as
        // written back.
        waitUntil([&] { return server.requests().size() == before + 2; });

        const Value posted = parseJson(server.requests().back().body);
        // The defaults are pairs split by semicolons, each a name and a value. "kept,new" does not
        // replace the stored "old", while "added,1" fills a gap.
        EXPECT_EQ(posted["kept"], "old");
        EXPECT_EQ(posted["added"], "1");
        EXPECT_EQ(posted[key], clear == "true" ? "appgratis.xml" : "complete");
        EXPECT_THAT(debugLines, HasInOrder({"Message of:offer", "GameWrapper::onDSOReady"}));

        // A second sync must not run the ready handler again, so its line still appears once.
        DeviceSharedObject::instance()->dispatchEvent(Event(DeviceSharedObject::EVENT_SYNCED));
        EXPECT_THAT(debugLines, Contains("GameWrapper::onDSOReady").Times(1));
    }
}

TEST_F(StartupTest, LeavesTheDeviceStoreAloneWithoutDefaults) {
    support::LoopbackServer server;
    server.answer("/", {.body = R"({"subObjects": {}})"});
    install({.buildSettings = {{"deviceStoreServer", server.url()}}});
    Startup::run(stage());
    waitUntil([] { return DeviceSharedObject::instance()->synced(); });
    // Reads the very last line, so nothing may be logged after the store is ready when there are
    // no defaults to fill in.
    EXPECT_EQ(debugLines.back(), "DSO is ready.  Check for any default variables.");
}

} // namespace
} // namespace wrapper
