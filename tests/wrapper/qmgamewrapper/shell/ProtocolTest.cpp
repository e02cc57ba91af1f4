/*
 * Drives the shell through its game-facing protocol and checks what comes back. A test starts an
 * app, then acts as the game: `game.command` sends a named command, while `game.call` invokes an
 * operation and gets its value. The effects are read from the lists of traces, messages, stats and
 * links, and from the calls that a recording service collects. The recorder is put in place after
 * the start, so it holds nothing from the start itself. Lists are emptied or the app started anew
 * between cases, so that a case sees its own effects alone.
 */
#include "support/LoopbackServer.h"
#include "wrapper/ShellTest.h"
#include "wrapper/natives/duid/DUID.h"
#include "wrapper/qmgamewrapper/FileStorage.h"
#include "wrapper/qmgamewrapper/adservices/IInterstitialAdManager.h"
#include "wrapper/qmgamewrapper/adservices/IRewardAdManager.h"
#include "wrapper/qmgamewrapper/gameservices/IGameServicesAPI.h"
#include "wrapper/qmgamewrapper/overlays/OverlayManager.h"

namespace wrapper {
namespace {

using namespace runtime;
using namespace testing;
using runtime::Value;

using Lines = std::vector<std::string>;
using Text = const std::string&;

/// Stands for both ad managers and the game services, so that one list shows the order of their calls.
struct Services : IGameServicesAPI, IInterstitialAdManager, IRewardAdManager {
    // Writes a call as one line, such as `submitScore(b,12.5,x)`. It returns true so that an
    // override with a yes-or-no answer can return it directly, which is why `hasAchievement` and
    // the availability queries answer true in the tests.
    bool note(Text name, const Arguments& arguments = {}) {
        calls.push_back(name + "(" + Value(arguments.values()).toText() + ")");
        return true;
    }

    // Overrides that do not go through `note` leave no trace, so no expectation can tell whether
    // they were called.
    void initialize() override {}
    std::string getName() const override { return "Services"; }
    void openOverlay() override {}
    void displayScoreboard(Text id) override { note("displayScoreboard", {id}); }
    void hideScoreboard() override { note("hideScoreboard"); }
    void submitScore(Text id, double score, Text extra) override { note("submitScore", {id, score, extra}); }
    void displayAchievements() override { note("displayAchievements"); }
    void grantAchievement(Text id) override { note("grantAchievement", {id}); }
    bool hasAchievement(Text id) override { return note("hasAchievement", {id}); }
    bool disableAds() override { return false; }
    /// Of the game services and of the interstitial manager alike.
    void receiveGameState(Text state) override { note("state", {state}); }

    // The flag is not recorded, so the expected lines show the location alone.
    void showAd(Text location, bool) override { note("showAd", {location}); }
    void gameEnd() override { note("gameEnd"); }
    void includeAdProvider(AdNetworkBase&) override {}
    void showBackupAd() override {}

    bool isRewardedVideoAvailable(Text a, Text b, Text c, Text d) override { return note("available", {a, b, c, d}); }
    bool isRewardedVideoAvailableFiltered(Text a, const FilterName& b) override { return note("available", {a, b}); }
    void pause() override { note("pause"); }
    void resume() override { note("resume"); }
    void requestRewardedVideo() override { note("request"); }
    void requestRewardedVideoFiltered(Text type, const FilterName& filter) override { note("request", {type, filter}); }
    // Calls the function at once and records its result, which proves that the game's own function
    // arrived: one that returns "answer" gives `supplyRewardUI(answer)`.
    void supplyRewardUI(Function show) override { note("supplyRewardUI", {show()}); }
    void listenForCurrencyEvent(Function listener) override { note("listen", {listener()}); }
    void customOptIn(bool optIn) override { note("optIn", {optIn}); }
    void customOptInFiltered(bool optIn, const FilterName& filter) override { note("optIn", {optIn, filter}); }
    void videoSuccess() override { note("videoSuccess"); }
    void videoFail() override { note("videoFail"); }
    void showCurrencyOffer() override { note("showCurrencyOffer"); }

    Lines calls;
};

class ProtocolTest : public ShellTest {
public:
    // The services are assigned after `play`, which means that calls made while the app starts
    // never reach the recorder. All three slots share one object, and so one list.
    void playWithServices(support::AppSetup setup = {}) {
        play(std::move(setup));
        host().gameServicesAPI = services;
        root().interstitialAdManager = services;
        root().rewardAdManager = services;
    }

    // Empties the list as it reads it, so that calls do not carry over into the next case.
    Lines takeCalls() { return std::exchange(services->calls, {}); }

    std::shared_ptr<Services> services = std::make_shared<Services>();
};

TEST_F(ProtocolTest, AnswersEachCommandBeforeItPassesItOn) {
    // A list left out of a row is empty. For calls and messages that is a claim in itself, since
    // they are compared exactly: `qmSetFrameRate` must reach no service and send nothing back.
    const struct {
        std::string name;
        Value::List args;
        Lines logged;
        Lines calls;
        Lines messages;
    } cases[] = {
        {"qmLog", {"hello"}, {"API log:hello"}},
        {"qmChangeProfile", {}, {"onChangeProfile function"}},
        {"qmReceiveStat", {"time", 7, true, "min"}, {"Stat Received, Name:time value:7 statType:min"}},
        {"qmShowLeaderBoard", {"b"}, {"Show leaderboard command received for stat: b"}, {"displayScoreboard(b)"}},
        {"customCommand", {"show3rdpartyad"}, {"API log:Custom Command:show3rdpartyad"}, {"showAd(gameEndScreen)"}},
        {"qmRequestPauseGame", {}, {}, {"pause()"}, {"qmwGamePausing"}},
        {"qmRequestResumeGame", {}, {}, {"resume()"}, {"qmwGameResumed"}},
        {"qmRemoveAd"},
        {"qmShowNextAd"},
        {"qmSetFrameRate", {60}},
        {"qmRequestQuitGame", {}, {"Game Quit."}, {}, {"qmwGameQuitting", "__dispose"}},
    };
    playWithServices();
    // The signal goes into the same list as the logged lines, which makes their relative order
    // visible.
    host().signaller.bind([&](Text name) { traces.push_back("signalled " + name); });
    // Copies each row, because the table is constant and `logged` is extended below.
    for (auto [name, args, logged, calls, messages] : cases) {
        SCOPED_TRACE(name);
        game.command(name, args);
        // Expecting the signal last proves that the shell has dealt with the command before it
        // tells other listeners.
        logged.push_back("signalled " + name);
        EXPECT_THAT(std::exchange(traces, {}), HasInOrder(logged));
        EXPECT_EQ(takeCalls(), calls);
        EXPECT_EQ(game.takeMessages(), messages);
    }
}

TEST_F(ProtocolTest, PassesEachOperationToItsService) {
    playWithServices({.settings = {{"var", "showAdOnMainMenu,true"}}});
    const Function answer = [] { return "answer"; };
    // Some rows pin how arguments change on the way. `grantAchievement` loses all its white space,
    // so " level 1\tdone\n" arrives as "level1done", while `hasAchievement` keeps "a b".
    // `showAdvertisement` drops its second argument, and `isRewardedVideoAvailable` fills its two
    // missing ones with "replace". A reported state first causes its advert or achievement and is
    // passed on after that.
    const struct {
        std::string name;
        Arguments args;
        Lines calls;
        // Stays an empty value where a row gives none, so such an operation must return nothing.
        Value result;
    } cases[] = {
        {"usingGameServices", {}, {}, true},
        {"getGameServicesName", {}, {}, "Services"},
        {"displayScoreboard", {"b"}, {"displayScoreboard(b)"}},
        {"hideScoreboard", {}, {"hideScoreboard()"}},
        {"submitScore", {"b", 12.5, "x"}, {"submitScore(b,12.5,x)"}},
        {"showAchievements", {}, {"displayAchievements()"}},
        {"grantAchievement", {" level 1\tdone\n"}, {"grantAchievement(level1done)"}},
        {"hasAchievement", {"a b"}, {"hasAchievement(a b)"}, true},
        {"showAdvertisement", {"here", "extra"}, {"showAd(here)"}},
        {"chartBoostShowInterstitial", {}, {"showAd()"}},
        {"initChartBoost", {"id", "signature"}},
        {"showShopScreen"},
        {"reportGameState", {"main_menu"}, {"showAd(main_menu_auto_ad)", "state(main_menu)", "state(main_menu)"}},
        {"reportGameState", {"level_end"}, {"grantAchievement(level_end)", "state(level_end)", "state(level_end)"}},
        {"reportGameState", {"game_end"}, {"gameEnd()", "state(game_end)", "state(game_end)"}},
        {"requestRewardedVideo", {}, {"request()"}},
        {"requestRewardedVideoFiltered", {"t", "f"}, {"request(t,f)"}},
        {"isRewardedVideoAvailable", {"t", "title"}, {"available(t,title,replace,replace)"}, true},
        {"isRewardedVideoAvailableFiltered", {"t", "f"}, {"available(t,f)"}, true},
        {"supplyRewardUI", {answer}, {"supplyRewardUI(answer)"}},
        {"listenForCurrencyEvent", {answer}, {"listen(answer)"}},
        {"customOptIn", {true}, {"optIn(true)"}},
        {"customOptInFiltered", {false, "f"}, {"optIn(false,f)"}},
        {"showCurrencyOffer", {}, {"showCurrencyOffer()"}},
        {"getConfigVariable", {"showAdOnMainMenu"}, {}, "true"},
        {"getConfigVariable", {"unset"}},
        {"getFilePath", {"a/packaged.qmm"}, {}, "a/packaged.qmm"},
        {"coinsGetLoggedIn", {}, {}, false},
        {"coinsGetUsername", {}, {}, "Guest"},
    };
    for (const auto& [name, args, calls, result] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(game.call(name, args), result);
        EXPECT_EQ(takeCalls(), calls);
    }

    FileStorage::storeFile("a/packaged.qmm", "newer");
    EXPECT_THAT(game.call("getFilePath", {"a/packaged.qmm"}).toText(), StartsWith("file://"));
    EXPECT_FALSE(game.fields["wrapperAPI"].object()->has("insightsInit"));
}

TEST_F(ProtocolTest, AnswersNeutrallyWithoutServices) {
    install();
    // Must come before `boot`, so that the extension already fails when the app starts. The device
    // id then falls back to "Unknown".
    installExtension(DUID::EXTENSION_ID).failEverything();
    boot();
    host().gameServicesAPI = nullptr;
    root().interstitialAdManager = nullptr;
    root().rewardAdManager = nullptr;
    EXPECT_EQ(game.call("getGameServicesName"), "none");
    EXPECT_EQ(game.call("getDeviceId"), "Unknown");
    // The queries are called without arguments, so this covers missing arguments as well as
    // missing services. The answer must be false and not an empty value.
    for (const char* name : {"usingGameServices", "hasAchievement", "isRewardedVideoAvailable"})
        EXPECT_EQ(game.call(name), Value(false)) << name;
    // "game_end" matters to `reportGameState`, which calls `gameEnd` on the interstitial manager
    // for that state and so meets the null pointer here.
    for (const char* name : {"submitScore", "hideScoreboard", "showAdvertisement", "reportGameState", "customOptIn"})
        EXPECT_EQ(game.call(name, {"game_end"}), Value()) << name;
}

// In the desktop context an operation leaves its text in the `testingMessage` variable instead of
// calling the service, which the empty call list at the end confirms.
TEST_F(ProtocolTest, SimulatesTheServicesOnTheDesktop) {
    const std::pair<std::string, std::string> cases[] = {
        {"displayScoreboard", "Display Leaderboard with id:\nx y\n\nThe actual leaderboard"},
        {"submitScore", "Submitting score of:5\n with leaderboard id:x y\n\n If you want"},
        {"grantAchievement", "Achievement granted with id:\nxy\n\nThe actual achievement"},
        {"showAdvertisement", "Full screen ad called with location:\nx y\n\nThe actual ad"},
    };
    playWithServices({.settings = {{"ctx", "desktop"}}});
    for (const auto& [name, message] : cases) {
        // Every operation gets the same two arguments. Only the opening of each message is
        // compared, and the 5 appears there for `submitScore` alone.
        game.call(name, {"x y", 5});
        EXPECT_THAT(game.call("getConfigVariable", {"testingMessage"}).toText(), StartsWith(message));
    }
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(ProtocolTest, JoinsAnInterstitialToAHouseAdvertAtMostEvery45Seconds) {
    playWithServices({.settings = {{"gas", "true"}}});
    // Each pair is a wait in milliseconds and the number of adverts it should bring. The first
    // command shows one; exactly 45000 later is still too soon; 1 more is enough. The last step
    // also shows that a refused request does not start the wait again.
    const std::pair<double, std::size_t> waits[] = {{0, 1}, {45000, 0}, {1, 1}};
    for (const auto& [wait, requests] : waits) {
        advance(wait);
        game.command("qmShowAd", {10, 5});
        // Builds a list with the line repeated `requests` times, which is an empty list for 0.
        EXPECT_EQ(takeCalls(), Lines(requests, "showAd(synced with internall 300x250)"));
    }
}

TEST_F(ProtocolTest, OpensAnotherAppsStorePage) {
    package("directLinks.xml", R"(<links><samsung><link name="known" uri="samsungapps://known"/></samsung></links>)");
    const std::string fallback = "samsungapps://ProductDetail/";
    const std::string referrer = std::string("&referrer=utm_source%3D") + APPLICATION_ID;
    // A packaged link wins and is logged as a stat. Without one, the Samsung context builds a
    // product address, putting "air." before an id that starts with "com." but leaving "org.other"
    // as it is. The other two contexts open no link, and "ark" sends the game a message instead.
    const struct {
        std::string context;
        std::string id;
        Lines links;
        Lines stats;
        Lines messages;
    } cases[] = {
        {"samsung", "known", {"samsungapps://known"}, {"7=known"}},
        {"samsung", "com.other", {fallback + "air.com.other" + referrer}},
        {"samsung", "org.other", {fallback + "org.other" + referrer}},
        {"appworld", "com.other"},
        {"ark", "known", {}, {}, {"qmwMoreGamesShowing"}},
    };
    for (const auto& [context, id, links, expectedStats, messages] : cases) {
        SCOPED_TRACE(context + " " + id);
        play({.settings = {{"ctx", context}}});
        game.command("openAppPurchasePage", {id});
        EXPECT_EQ(openedLinks, links);
        // The count is exact, so a row without expected stats also proves that no such stat was
        // sent. The next check compares the text and allows for the other stats of a start.
        EXPECT_THAT(stats(), Contains(StartsWith("7")).Times(static_cast<int>(expectedStats.size())));
        EXPECT_THAT(stats(), IsSupersetOf(expectedStats));
        EXPECT_EQ(game.messages, messages);
    }
}

TEST_F(ProtocolTest, AsksTheDeviceForItsPackagesOnceAfterEachDeactivation) {
    play();
    const auto installed = [&](Text id) { return game.call("isPackageInstalled", {id}).toFlag(); };
    game.call("addFakePackageId", {"fake"});
    // The answer has one package per line, with a tab between id and name. An id is also found
    // when the device lists it with "air." in front, and the second spelling asked for below
    // counts as installed too.
    tools->answer("getInstalledPackages", "air.com.quillmere.dapplehoond\tDapple\norg.plain\tPlain");
    EXPECT_TRUE(installed("com.quillmere.dapplehoond"));
    EXPECT_TRUE(installed("com.quillmere.dapplehound"));
    // A fake id does not count while the device gives a real answer.
    EXPECT_FALSE(installed("fake"));

    // From here the device fails, yet the next query still succeeds, because it is answered from
    // the remembered list.
    tools->fail("getInstalledPackages");
    EXPECT_TRUE(installed("org.plain"));
    // Deactivation drops the remembered list. The next query asks again and fails, so the real
    // package is gone and the fake id counts.
    app().setActive(false);
    EXPECT_FALSE(installed("org.plain"));
    EXPECT_TRUE(installed("fake"));
    // Two requests for five queries: a failed answer is remembered like a good one, since the last
    // query did not ask again.
    EXPECT_THAT(tools->takeCalls(), Contains("getInstalledPackages()").Times(2));
}

TEST_F(ProtocolTest, ReachesTheServersAndCallsTheGameBack) {
    // Plays both servers. Only the login, the app list and the stat have an answer, so spending
    // coins and subscribing must end in their failure callbacks.
    support::LoopbackServer server;
    server.answer("/api/loginFromDevice", {.body = R"({"auth_hash": "h", "username": "Ann", "device_id": "d"})"});
    server.answer("/api/getInstalledApps", {.body = "[]"});
    server.answer("/api/logStat", {.body = "{}"});
    play({.buildSettings = {{"coinsServer", server.url()}, {"gameDataServer", server.url()}}});
    const auto asked = [&](Text key, Text value) {
        return std::ranges::any_of(server.requests(), [&](auto request) { return request.query[key] == value; });
    };

    game.call("coinsInit", {"com.fixture", 7});
    waitUntil([&] { return asked("app_id", "com.fixture"); });
    EXPECT_EQ(game.call("coinsGetUsername"), "Ann");

    Lines heard;
    // Captures the text by value, because the callback runs long after the argument has gone.
    // `heard` is captured by reference and has to outlive the replies.
    const auto note = [&](Text text) { return Function([&heard, text] { heard.push_back(text); }); };
    game.call("coinsSpend", {"gold", 3.9, "why", "where", note("spent"), note("not spent")});
    game.call("gamedataLogStat", {20, "data", note("logged"), note("not logged")});
    game.call("gamedataSubscribeEmail", {"a@b.example", "Ann", note("subscribed"), note("not subscribed")});
    // Waits for one outcome per call. The replies may come in any order, so the comparison ignores
    // it.
    waitUntil([&] { return heard.size() == 3; });
    EXPECT_THAT(heard, UnorderedElementsAre("not spent", "logged", "not subscribed"));
    // The amount of 3.9 is sent as "3", cut and not rounded. The game id is the 7 given to
    // `coinsInit`.
    EXPECT_TRUE(asked("amount", "3") && asked("game_id", "7") && asked("email", "a@b.example"));
}

TEST_F(ProtocolTest, TheTestVideosOverlayReportsItsOutcomeAndCloses) {
    const std::string file = "rewardedVideoTesting.qmm";
    package(file, support::readFile(support::shippedPackageDirectory() + "/" + file));
    playWithServices({.settings = {{"ovr", "rewardedVideoTesting"}}});
    for (const char* button : {"Success", "Failure"}) {
        // Opens the overlay anew for each button, since a tap on either one closes it.
        OverlayManager::checkOverlaysWithGameLocation("rewardedVideoTesting");
        // Stops the test if the button is missing, because the next line dereferences the result.
        ASSERT_TRUE(findText(button));
        tap(*findText(button));
        EXPECT_FALSE(findText(button));
    }
    EXPECT_THAT(takeCalls(), ElementsAre("videoSuccess()", "videoFail()"));
}

} // namespace
} // namespace wrapper
