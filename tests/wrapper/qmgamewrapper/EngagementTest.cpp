/*
 * Runs the engagement features, such as overlays, synced settings, lock screen, achievements and
 * sharing, from the settings that enable them to what the player sees and what servers and
 * extensions receive. Start-up has two stages, launch and then finishStartup, and tests use the
 * gap between them to install extensions or let a sync finish first. Afterwards the test reports
 * game states through the host, and a listening game object collects the answers.
 */
#include "runtime/imaging/Picture.h"
#include "runtime/xml/Json.h"
#include "support/LoopbackServer.h"
#include "wrapper/WrapperTest.h"
#include "wrapper/assets/ActionManager.h"
#include "wrapper/natives/net/DeviceSharedObject.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/gameservices/sdk/GooglePlayGames.h"
#include "wrapper/qmgamewrapper/gameservices/sdk/LootsieExtension.h"
#include "wrapper/qmgamewrapper/hosting/ApiProxy.h"
#include "wrapper/qmgamewrapper/hosting/GameWrapper.h"
#include "wrapper/qmgamewrapper/hosting/WrapperAPI.h"
#include "wrapper/qmgamewrapper/retention/LockScreenService.h"
#include "wrapper/qmgamewrapper/retention/ShareService.h"
#include "wrapper/qmgamewrapper/startup/Startup.h"

namespace wrapper {
namespace {

using namespace runtime;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// The engagement services and the shipped overlays behind the real start-up. The test plays the game's part.
class Engagement : public WrapperTest {
protected:
    /// Runs the immediate stage.
    void launch(std::map<std::string, std::string> settings, const std::string& storeReply = R"({"subObjects":{}})") {
        // The reply has to be in place before start-up, which may already contact the server.
        server.answer("/", {.body = storeReply});
        // Inserting keeps values that are already there, so the desktop test can replace "ark"
        // with its own "ctx".
        settings.insert({{"ctx", "ark"}, {"spl", "false"}});
        start({.settings = settings,
               .buildSettings = {{"deviceStoreServer", server.url()}, {"amazonStoreSite", "https://store.example"}}});
        // Runs only what start-up does at once; the rest waits for Startup::DELAY to pass.
        Startup::run(stage());
    }

    /// Runs the delayed stage, and connects a game that only listens.
    void finishStartup() {
        advance(Startup::DELAY);
        const auto game = std::make_shared<Object>();
        game->defineMethod("__onContainerMessage", [this](const Arguments& given) { heard.push_back(given.text(0)); });
        host().apiProxy = std::make_unique<ApiProxy>(game, Function());
    }

    static GameWrapper& host() { return *GameWrapper::current(); }

    /// What the next upload to the device-store server says.
    Value nextUpload() {
        // Remembers the count first, because requests of earlier launches stay in the list. Call
        // it right after the action that causes the upload: one that has already arrived is not
        // counted, and the wait goes on for another.
        const std::size_t before = server.requests().size();
        waitUntil([&] { return server.requests().size() > before && server.requests().back().method == "POST"; });
        return parseJson(server.requests().back().body);
    }

    support::LoopbackServer server;
    std::vector<std::string> heard;
};

TEST_F(Engagement, ATogglesChoiceReachesTheServerAndTheNextRun) {
    for (const std::string overlay : {"notifyDynamic", "notifyHiddenObject"}) {
        // The dynamic overlay stores its choice under the name given by "notifyChannel" in the
        // "var" setting, here "puzzles"; the hidden-object overlay uses its own name.
        const std::string variable = overlay == "notifyDynamic" ? "puzzles" : overlay;
        const auto reachMainMenu = [&] {
            launch({{"ovr", overlay}, {"var", "notifyChannel,puzzles|channelName,puzzle"}});
            finishStartup();
            host().reportGameState("main_menu");
        };
        reachMainMenu();
        tap(*findText("No"));
        EXPECT_TRUE(findText("Yes!"));
        EXPECT_EQ(nextUpload()[variable], "true");

        // A fresh launch must open on "Yes!", which shows that the choice was kept on the device.
        // Tapping again covers the way back to "false".
        reachMainMenu();
        ASSERT_TRUE(findText("Yes!"));
        tap(*findText("Yes!"));
        EXPECT_EQ(nextUpload()[variable], "false");
    }
}

TEST_F(Engagement, TheCloseButtonDoesNotToggle) {
    launch({{"ovr", "notifyDynamic"}, {"var", "notifyChannel,puzzles"}});
    finishStartup();
    host().reportGameState("game_end");
    ASSERT_TRUE(findText("No"));
    // Hits the close button in the top right corner. The overlay must then stay away on the main
    // menu too, and the variable remains unset instead of becoming "false".
    tap(Point{578, 22});
    host().reportGameState("main_menu");
    EXPECT_THAT(visibleTexts(), IsEmpty());
    EXPECT_TRUE(DeviceSharedObject::instance()->get("puzzles").isNothing());
}

TEST_F(Engagement, ThePendingMessageShowsWhetherTheStoreSyncsEarlyOrLate) {
    const std::string key = "air.com.quillmere.tessaroon_message";
    // Early means that the sync completes before the delayed stage, late that it completes after
    // it. Both orders must show the message, and the overlay check must run once, not once for
    // each trigger.
    for (const bool early : {true, false}) {
        launch({{"dso", "a,b"}, {"ovr", "message"}}, toJson(Value::Map{{"subObjects", Value::Map{{key, "message"}}}}));
        if (!early)
            finishStartup();
        // Reporting the message as complete is what tells the server that it was received; the
        // wait also fixes the order that this pass is about.
        EXPECT_EQ(nextUpload()[key], "complete");
        if (early)
            finishStartup();
        settle();
        EXPECT_TRUE(findText("Test Message")) << early;
        EXPECT_THAT(debugLines, Contains("Check overlay with location of:message").Times(1));
    }
}

TEST_F(Engagement, QuickLaunchHasTheLastWordOnTheMainMenu) {
    launch({{"qui", "true"}, {"eml", ""}, {"ovr", "notifyHiddenObject;quickLaunch"}});
    // Installed between the stages, since the delayed one makes the first call, "initialize()".
    auto& lockScreen = installExtension(LockScreenService::ID);
    finishStartup();

    host().reportGameState("main_menu");
    // Two overlays are enabled, but the exact match on a single text proves that quick launch
    // alone is left on the main menu.
    ASSERT_THAT(visibleTexts(), ElementsAre(StartsWith("Tap here to adjust")));
    EXPECT_TRUE(findNamed("emailButton"));
    // Flush with the right edge of the 600-wide stage.
    EXPECT_EQ(findNamed("lockScreenButton")->bounds().right(), 600);
    tap(*findNamed("lockScreenButton"));
    tap(*findNamed("quickLaunch"));
    // The list covers start-up and both taps, in order.
    EXPECT_THAT(lockScreen.takeCalls(), ElementsAre("initialize()", "showOptIn()", "showSettings()", "showSettings()"));

    // At the end of a game the toggle overlay gets its turn, and the quick-launch controls must be
    // gone.
    host().reportGameState("game_end");
    EXPECT_TRUE(findText("Tap to toggle"));
    EXPECT_FALSE(findNamed("quickLaunch") || findNamed("lockScreenButton"));
}

TEST_F(Engagement, TheDesktopShowsItsSimulationsUntilTheyAreTapped) {
    launch({{"ctx", "desktop"}, {"ovr", "message"}});
    finishStartup();
    host().reportGameState("level_end");
    EXPECT_THAT(visibleTexts(), Contains(StartsWith("Achievement granted with id:\nlevel_end")));
    // One tap on the message clears the simulated achievement as well.
    tap(*findText("Test Message"));
    EXPECT_THAT(visibleTexts(), IsEmpty());

    // The desktop has no store of its own, so opening another application leads to the Amazon
    // address built from the amazonStoreSite setting.
    ActionManager::doAction("openApp,org.other");
    EXPECT_THAT(openedLinks, ElementsAre(StartsWith("https://store.example/gp/mas/dl/android?p=org.other")));
}

TEST_F(Engagement, TheProvidersHearTheGameAndAnswerIt) {
    launch({{"lts", "id,key;timer,1000"}, {"goo", ""}});
    auto& lootsie = installExtension(LootsieExtension::ID);
    auto& google = installExtension(GooglePlayGames::ID);
    // Scripted before the delayed stage so that the services count as supported when start-up
    // asks.
    google.answer("isSupported", true);
    finishStartup();

    google.sendStatus(GooglePlayGames::SCORE_SUBMITTED);
    google.sendStatus(GooglePlayGames::SCORE_FAILED);
    settle();
    EXPECT_THAT(heard, ElementsAre("qmScoreSubmitSuccess", "qmScoreSubmitFailed"));

    // The timer is set to 1000 ms, yet 5000 ms of pause must not fire it. It fires only after one
    // more second of play, hence last in the list. The level end reported during the pause still
    // goes through, as two achievements: "level_end" and "levelComplete".
    host().onGameApiEvent("qmRequestPauseGame", "", {});
    advance(5000);
    host().reportGameState("level_end");
    host().onGameApiEvent("qmRequestResumeGame", "", {});
    advance(1000);
    EXPECT_THAT(lootsie.takeCalls(),
                ElementsAre("initFunctionKey(key)", "showAchievementFunctionKey(level_end,)",
                            "showAchievementFunctionKey(levelComplete,)", "showAchievementFunctionKey(timer,)"));
}

TEST_F(Engagement, TheGameSharesByName) {
    const auto share = std::make_shared<support::ScriptedExtension>();
    start({.settings = {{"ctx", "ark"}}});
    // Registered before start-up runs at all, which is why this test does not use launch.
    app().addExtension(ShareService::ID, share);
    Startup::run(stage());
    finishStartup();

    const WrapperAPI api(host(), *QMGameWrapper::instance().appController);
    api.call("shareText", {"Title", "Text"});
    api.call("shareImage", {box(Picture::create(4, 4)), "Title", "Text"});
    // A value that is not a picture is refused before the extension is reached, so only the two
    // valid calls are recorded. The valid picture is handed over as the path of a .jpg file, with
    // more text added after the given one.
    EXPECT_THROW(api.call("shareImage", {"no picture", "Title", "Text"}), Error);
    EXPECT_THAT(share->takeCalls(), ElementsAre("shareText(Title,Text)", testing::HasSubstr(".jpg,Title,Text Play")));
}

} // namespace
} // namespace wrapper
