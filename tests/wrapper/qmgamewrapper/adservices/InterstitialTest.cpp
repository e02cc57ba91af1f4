/*
 * Tests how an interstitial request chooses a network and moves on to backups, first with fake
 * networks and then through the real adapters with scripted SDKs. InterstitialMediation controls
 * the random draws and the server's weights, so that choices can be predicted from the order of
 * the list. The adapter tests boot one network at a time and compare SDK calls, tracked events and
 * the backup line. AdStartup at the end checks the order in which the adapters are made and that
 * start-up survives failures among them.
 */
#include "runtime/core/Text.h"
#include "runtime/core/values/Function.h"
#include "runtime/display/input/KeyEvent.h"
#include "support/LoopbackServer.h"
#include "wrapper/natives/net/DeviceSharedObject.h"
#include "wrapper/qmgamewrapper/adservices/AdsTest.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/sdk/Huale.h"
#include "wrapper/qmgamewrapper/device/RateBox.h"
#include "wrapper/qmgamewrapper/gameservices/GameServiceProvider.h"

#include <deque>

namespace wrapper {
namespace {

using namespace runtime;
using namespace testing;
using runtime::Value;

constexpr char BACKUP_LINE[] = "showing backup ad. provider count:0";

class InterstitialMediation : public AdsTest {
public:
    // Registers itself on construction and records each show. With allFail set it calls
    // showBackupAd() from inside showAd(), so a whole chain of backups runs before the first
    // showAd() returns.
    struct Network : AdNetworkBase {
        Network(const std::string& name, InterstitialMediation& test)
            : AdNetworkBase(name, Serves::Interstitials), test(test) {
            registerWithManagers();
        }
        void showAd(const std::string& location) override {
            test.shown.push_back(networkName);
            test.location = location;
            if (test.allFail)
                showBackupAd();
        }
        InterstitialMediation& test;
    };

    /// Each shuffle moves the list one place to the left.
    void addNetworks(const Lines& names) {
        // Drops the networks of the previous run. The new managers must have been booted by now,
        // since the constructor of a network registers with them.
        networks.clear();
        // One zero for each draw of the shuffles: a list of k entries takes k - 1 draws, so three
        // names need 0 + 1 + 2 = 3. With a, b and c added in turn, the list is first a, then b a,
        // then a c b.
        random->queued.assign(names.size() * (names.size() - 1) / 2, 0.0);
        for (const std::string& name : names)
            networks.emplace_back(name, *this);
    }

    void playWithWeights(const std::string& answer, const Lines& names = {"admob", "heyzap", "vungle"}) {
        server.answer("/api/network", {.body = answer});
        play({.buildSettings = {{"gameDataServer", server.url()}}});
        addNetworks(names);
        waitUntil([&] { return Matches(Contains(StartsWith("Ad Network jsonReady.")))(debugLines); });
    }

    /// The networks that one request reaches, with these numbers as its first draws.
    Lines request(std::deque<double> draws = {}, bool force = false) {
        random->queued = std::move(draws);
        interstitials().showAd("level", force);
        return std::exchange(shown, {});
    }

    support::LoopbackServer server;
    // A deque does not move its elements when it grows at the end, so a network that has
    // registered keeps its address.
    std::deque<Network> networks;
    Lines shown;
    std::string location;
    bool allFail = false;
};

TEST_F(InterstitialMediation, SkipsTheFirstRequestsAsTheSettingsSay) {
    // Pairs settings with the number of requests to be skipped: 1.5 skips two, a word that is not
    // a number skips none even with qui, and qui alone skips one.
    const std::pair<Settings, int> cases[] = {
        {{}, 0},
        {{{"ask", "2"}, {"qui", "true"}}, 2},
        {{{"ask", "1.5"}}, 2},
        {{{"ask", "many"}, {"qui", "true"}}, 0},
        {{{"qui", "true"}}, 1},
    };
    for (const auto& [settings, skipped] : cases) {
        SCOPED_TRACE(PrintToString(settings));
        play({.settings = settings});
        addNetworks({"heyzap"});
        for (int skip = 0; skip < skipped; ++skip) {
            // Force does not lift the skipping, and a backup call in between neither shows an ad
            // nor uses up a skip.
            EXPECT_THAT(request({}, true), IsEmpty());
            interstitials().showBackupAd();
        }
        EXPECT_THAT(request(), ElementsAre("heyzap"));
        EXPECT_THAT(debugLines, Contains("ShowAd Request. Ad Number:1"));
    }
}

TEST_F(InterstitialMediation, RunsItsGatesInOrder) {
    struct Veto : GameServiceProvider {
        std::string getName() const override { return "veto"; }
        bool disableAds() override { return true; }
    };
    install({.settings = {{"ask", "1"}, {"rat", "2"}, {"eml", ""}}});
    int events = 0;
    auto& rateBox = installExtension(RateBox::ID);
    rateBox.answer("isSupported", true);
    rateBox.script("incrementEventCount", [&] { ++events; });
    rateBox.script("areRatingConditionsMet", [&] { return events >= 2; });
    package("newsletterSignUp-p.qmm",
            support::readFile(support::shippedPackageDirectory() + "/newsletterSignUp-p.qmm"));
    boot();
    addNetworks({"admob"});
    host().gameServicesAPI = std::make_shared<Veto>();

    EXPECT_THAT(request({}, true), IsEmpty()) << "skipped";
    // This vetoed request takes ad number 1, while the skipped one before it has none, so the loop
    // below starts at 5. Neither of the two adds a rating event.
    EXPECT_THAT(request(), IsEmpty()) << "vetoed";
    EXPECT_EQ(events, 0);
    // Force passes the veto, but not the rate prompt: the next request is the second event, and
    // the prompt takes the place of its ad.
    EXPECT_THAT(request({}, true), SizeIs(1));
    EXPECT_THAT(request({}, true), IsEmpty()) << "the rate prompt shows";
    host().gameServicesAPI = nullptr;
    EXPECT_THAT(request(), SizeIs(1));

    // The flag is text in the shared data and is read again by later requests, so a change here
    // takes effect without a restart, and the word false means that ads are enabled.
    Value& disabled = DeviceSharedObject::instance()->data()["air.com.quillmere.tessaroon_disableAds"];
    disabled = "true";
    for (int number = 5; number <= 8; ++number) {
        EXPECT_FALSE(findNamed("btn_signUp"));
        EXPECT_THAT(request({}, true), IsEmpty());
    }
    // Three requests above and four in the loop passed the veto gate, and disabled ads do not stop
    // them from counting. The sign-up button appears only with number 8.
    EXPECT_EQ(events, 7);
    EXPECT_TRUE(findNamed("btn_signUp"));

    disabled = "false";
    debugLines.clear();
    EXPECT_THAT(request(), SizeIs(1));
    EXPECT_THAT(trackedEvents(), ElementsAre("AdCalled-admob"));
}

TEST_F(InterstitialMediation, RequestsAnAdAtTheListedGameStates) {
    play({.settings = {{"gta", "level_end,game_end"}}});
    game.call("showAdvertisement", {"nobody"});
    EXPECT_THAT(debugLines, Contains("No Ad Providers Available"));

    addNetworks({"heyzap", "admob"});
    for (const char* state : {"level", "game_end", "main_menu"})
        game.call("reportGameState", {state});
    // Two names leave the list as admob, heyzap, so admob comes first. The state level does not
    // match level_end, and only game_end asks for an ad.
    EXPECT_THAT(shown, ElementsAre("admob"));
    EXPECT_EQ(location, "game_end_autoAd");
}

TEST_F(InterstitialMediation, DrawsByTheServersWeights) {
    playWithWeights(R"({"network": "vungle",
        "packageNetworkWeights": [{"network": "admob", "weight": 2.5}, {"network": "other", "weight": 5},
                                  {"network": "vungle"}, {"network": "heyzap", "weight": 150},
                                  {"network": "default", "weight": "1"}],
        "defaultNetworkWeights": [{"network": "vungle", "weight": 1}]})");
    EXPECT_EQ(server.requestsTo("/api/network").at(0).target,
              "/api/network?c=ark&o=portrait&p=com.quillmere.tessaroon&d=unknown");
    // The total is 104: admob's 2.5 is rounded up to 3, heyzap's 150 is cut to 100 and default
    // adds 1, while other, which is not registered, and vungle, which has no weight, add nothing.
    // Draws below 3 give admob, those from 3 to 103 heyzap, and the last unit goes to the default
    // weights, which hold vungle alone.
    EXPECT_THAT(request({2.9 / 104}), ElementsAre("admob"));
    EXPECT_THAT(request({3.1 / 104}), ElementsAre("heyzap"));
    EXPECT_THAT(request({102.9 / 104}), ElementsAre("heyzap"));
    EXPECT_THAT(request({103.1 / 104}), ElementsAre("vungle"));
}

TEST_F(InterstitialMediation, MakesTheBestOfAnAnswerOfAnyShape) {
    // The list is heyzap, vungle, admob. A draw of 0.9 over three equal shares lands at 2.7, which
    // is admob, the result for all and for an answer that is not JSON. Where the JSON gives no
    // usable choice, heyzap at the head is taken. Entries that are not objects, or whose weight is
    // negative or not a number, are passed over.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"network": "vungle"})", "vungle"},
        {R"({"network": "all", "packageNetworkWeights": [{"network": "heyzap", "weight": 9}]})", "admob"},
        {R"({"network": "vungle", "packageNetworkWeights": [{"network": "default", "weight": 1}]})", "heyzap"},
        {R"({"network": "vungle", "defaultNetworkWeights": []})", "heyzap"},
        {R"({"packageNetworkWeights": [null, 4, [], {"network": "admob", "weight": -1}, {"network": "admob", "weight": {}}],
             "defaultNetworkWeights": [{"network": "vungle", "weight": 1e300}]})",
         "vungle"},
        {R"({"network": "vungle", "packageNetworkWeights": [{"network": "admob", "weight": 1}],
             "defaultNetworkWeights": 7})",
         "vungle"},
        {"{}", "heyzap"},
        {"null", "heyzap"},
        {"[]", "heyzap"},
        {"5", "heyzap"},
        {R"("x")", "heyzap"},
        {"<html>", "admob"},
    };
    for (const auto& [answer, network] : cases) {
        SCOPED_TRACE(answer);
        playWithWeights(answer, {"heyzap", "admob", "vungle"});
        allFail = false;
        EXPECT_THAT(request({0.9}), ElementsAre(network));
        allFail = true;
        // One network and at most five backups, so a request in which everything fails still ends.
        EXPECT_THAT(request(), SizeIs(Le(6)));
    }
}

TEST_F(InterstitialMediation, WalksTheListWhenEveryDrawHasFailed) {
    allFail = true;
    play();
    addNetworks({"admob", "b", "c"});
    // The chain may end before every network was asked: b is left out here, and d, e and f in the
    // longer list.
    EXPECT_THAT(request(), ElementsAre("admob", "c"));
    EXPECT_EQ(debugLines.back(), "no more backup ad providers.");

    play();
    addNetworks({"admob", "b", "c", "d", "e", "f"});
    EXPECT_THAT(request(), ElementsAre("admob", "c", "b"));
    EXPECT_THAT(debugLines, HasInOrder({"This the primary network.  Selecting another.", "Unable to show an ad"}));
    EXPECT_THAT(trackedEvents(), ElementsAre("AdCalled-admob"));
}

TEST_F(InterstitialMediation, DrawsUpToFiveBackupsThatHaveNotFailed) {
    const Lines names{"a", "b", "c", "d", "e", "f", "g", "h"};
    std::string weights;
    // Every entry ends in a comma, so the empty object appended below keeps the list valid JSON;
    // it names no network.
    for (const std::string& name : names)
        weights += R"({"weight": 1, "network": ")" + name + R"("},)";
    playWithWeights(R"({"defaultNetworkWeights": [)" + weights + "{}]}", names);
    allFail = true;
    // Eight networks are more than the six that a request may reach, so the limit of five backups
    // is what ends it. The second round shows that failures are forgotten with the next request. A
    // further showBackupAd() after the limit brings nothing.
    for (int round = 0; round < 2; ++round) {
        const Lines asked = request();
        EXPECT_THAT(asked, SizeIs(6));
        EXPECT_THAT(std::set(asked.begin(), asked.end()), SizeIs(6));
        interstitials().showBackupAd();
        EXPECT_THAT(shown, IsEmpty());
    }
}

using InterstitialAdapters = AdsTest;

// One adapter's path: the settings that switch it on, its calls at boot, the calls of one show,
// and how it comes to ask for a backup. An entry has a failure event, or an answer that makes the
// show fail once it is withdrawn, or neither.
struct AdapterCase {
    AdsTest::Settings settings;
    const char* sdk;
    const char* network;
    AdsTest::Lines setUpCalls;
    AdsTest::Lines showCalls;
    /// What the SDK must answer for the show to succeed.
    Value::Map answers;
    /// The event that asks for a backup, by its code and its level, and one that does not.
    const char* failure = nullptr;
    const char* failureLevel = "";
    const char* harmless = "loadFailed";
};

std::vector<AdapterCase> adapterCases() {
    return {
        {{{"adm", "u"}},
         "adMob",
         "admob",
         {"isSupported()", "init(u)"},
         {"loadInterstitial(u,true)"},
         {},
         "failedToReceiveAd"},
        {{{"aps", "z"}},
         "appSponsor",
         "appsponsor",
         {"createInterstitial(z)", "load()"},
         {"isReady()", "presentAd()"},
         {{"isReady", true}}},
        {{{"apn", "i"}}, "appNext", "appnext", {"init(i)", "setEmailOffer(false)"}, {"showPopup()"}},
        {{{"loo", "k"}},
         "loopMe",
         "appnext",
         {"createInterstitial(k)", "load()"},
         {"isReady()", "show()"},
         {{"isReady", true}},
         nullptr,
         "",
         "loadFail"},
        {{{"hua", ""}}, "huale", "huale", {}, {"showAd(2,102)"}},
        {{{"adb", ""}},
         "adBuddiz",
         "adbudiz",
         {"cacheAds()", "setPublisherKey(air.com.quillmere.tessaroon)"},
         {"showAd()"},
         {},
         "failedToShowAd"},
        {{{"gho", "i"}},
         "gameHouse",
         "gamehouse",
         {"isSupported()", "create(i)", "startRequestingInterstitials()"},
         {"presentInterstitial(interstitial)"},
         {{"presentInterstitial", "presented"}},
         nullptr,
         "",
         "adFailed"},
        {{{"cbi", "i"}, {"cbs", "s"}},
         "chartboost",
         "chartboost",
         {"init(i,s)"},
         {"showInterstitial()"},
         {},
         "interstitialFailedToLoad"},
        {{{"zap", "k"}}, "heyzap", "heyzap", {"start(k)"}, {"showInterstitial()"}, {}, "failed", "", "fetchFailed"},
        {{{"mco", ""}},
         "mobileCore",
         "mobilecore",
         {"init(HASH,debug,all)"},
         {"showOfferWall()"},
         {},
         "any",
         "offerWallShowError"},
        {{{"vun", "i"}},
         "vungle",
         "vungle",
         {"isSupported()", R"(create(["i"]))", "setIncentivizedBackButtonEnabled(true)"},
         {"isAdAvailable()", "displayAd()"},
         {{"isAdAvailable", true}}},
        {{{"lov", ""}},
         "appLovin",
         "applovin",
         {"setSdkKey(KEY)", "setVerboseLogging(true)", "initialize()", "preload(rewardedVideo)"},
         {"loadAndShow(interstitial)"},
         {},
         "adLoad"},
    };
}

TEST_F(InterstitialAdapters, StartTheirSdksShowAndAskForBackups) {
    for (const AdapterCase& test : adapterCases()) {
        SCOPED_TRACE(test.sdk);
        auto& sdk = playWith(std::string("sdk.") + test.sdk,
                             {test.settings, {{"mobileCoreDeveloperHash", "HASH"}, {"appLovinSdkKey", "KEY"}}});
        EXPECT_EQ(sdk.takeCalls(), test.setUpCalls);
        for (const auto& [function, answer] : test.answers)
            sdk.answer(function, answer);
        debugLines.clear();
        game.call("showAdvertisement", {"level"});
        send(sdk, test.harmless);
        EXPECT_EQ(sdk.takeCalls(), test.showCalls);
        EXPECT_THAT(trackedEvents(), ElementsAre(std::string("AdCalled-") + test.network));
        EXPECT_THAT(debugLines, Not(Contains(BACKUP_LINE)));

        if (test.failure)
            send(sdk, test.failure, test.failureLevel);
        for (const auto& [function, answer] : test.answers) {
            // An empty answer makes the SDK look not ready, so this show has to ask for a backup
            // instead.
            sdk.answer(function, {});
            game.call("showAdvertisement", {"level"});
        }
        // No entry has both a failure and an answer, and none has more than one answer, so one
        // backup is the most that can be logged.
        EXPECT_THAT(debugLines, Contains(BACKUP_LINE).Times(test.failure || !test.answers.empty() ? 1 : 0));
    }
}

TEST_F(InterstitialAdapters, AskForABackupWithoutTheirSdkIfTheyEverDo) {
    for (const char* key :
         {"adm", "aps", "loo", "adb", "fus", "vun", "lov", "cbi", "zap", "mco", "apn", "hua", "xpl", "gho"}) {
        play({.settings = {{key, ""}}});
        game.call("showAdvertisement");
        const bool silent = contains("apn hua xpl gho", key);
        EXPECT_THAT(debugLines, Contains(BACKUP_LINE).Times(silent ? 0 : 1)) << key;
        EXPECT_THAT(game.messages, IsEmpty());
    }
    // The lines are those of the last key, gho, whose adapter does not join the list without its
    // SDK.
    EXPECT_THAT(debugLines, Contains("No Ad Providers Available"));
}

TEST_F(InterstitialAdapters, AdMobTracksWhyItFailed) {
    auto& sdk = playWith("sdk.adMob", {.settings = {{"adm", "u"}}});
    debugLines.clear();
    send(sdk, "failedToReceiveAd", "no fill");
    EXPECT_THAT(trackedEvents(), ElementsAre("adFailed-admob", "adFailed-admob-no fill"));
}

TEST_F(InterstitialAdapters, XplodePresentsItsPromotion) {
    auto& sdk = playWith("sdk.xplode", {.settings = {{"xpl", "appHandle,h;appSecret,hush"}}});
    // The third argument of initialize() is the callback that reports readiness; the test runs it
    // in the SDK's place.
    sdk.calls.at(0).arguments[2].function()();
    game.call("showAdvertisement");
    EXPECT_THAT(sdk.takeCalls(), ElementsAre(StartsWith("initialize(h,hush,"), "presentPromotion(intersitial)"));
    EXPECT_THAT(debugLines, AllOf(Contains("Xplode is init complete."), Each(Not(HasSubstr("hush")))));
}

TEST_F(InterstitialAdapters, FuseAsksForOneBackupHoweverOftenItHearsOfNoAd) {
    support::LoopbackServer server;
    server.answer("/api/network", {.body = R"({"network": "fusebox"})"});
    auto& sdk = playWith("sdk.fuse", {{{"fus", "key"}}, {{"gameDataServer", server.url()}}});
    waitUntil([&] { return Matches(Contains("Network mode is:fusebox"))(debugLines); });
    game.call("showAdvertisement");
    EXPECT_THAT(debugLines, Contains(BACKUP_LINE));
    EXPECT_THAT(sdk.takeCalls(), ElementsAre("startSession(key)"));

    send(sdk, "sessionStarted");
    // Requests an ad and answers the SDK's query. The function is copied out before the calls are
    // cleared, so only what the answer leads to is left on record.
    const auto ask = [&](bool available, int error) {
        debugLines.clear();
        game.call("showAdvertisement");
        const Function answer = sdk.calls.back().arguments[0].function();
        sdk.calls.clear();
        answer({available, error});
    };
    ask(true, 0);
    EXPECT_THAT(sdk.takeCalls(), ElementsAre(StartsWith("showAd(")));

    // An error of 3 outweighs the flag that says an ad is there. The adNotAvailable that follows
    // must not start a second backup.
    ask(true, 3);
    send(sdk, "adNotAvailable");
    EXPECT_THAT(sdk.calls, IsEmpty());
    EXPECT_THAT(debugLines, Contains(StartsWith("showing backup ad.")).Times(1));
}

TEST_F(InterstitialAdapters, MobileCoreShowsItsStickerFromTheEndOfAGameToTheNextState) {
    auto& sdk = playWith("sdk.mobileCore", {.settings = {{"mco", ""}}});
    sdk.calls.clear();
    game.call("reportGameState", {"level_end"});
    game.call("reportGameState", {"game_end"});
    // Set only now, so that the end of the game finds no sticker yet and main_menu finds one to
    // hide.
    sdk.answer("isStickerShowing", true);
    game.call("reportGameState", {"main_menu"});
    EXPECT_THAT(sdk.takeCalls(),
                ElementsAre("isStickerShowing()", "showSticker()", "isStickerShowing()", "hideSticker()"));
}

TEST_F(InterstitialAdapters, HualeTakesTheBackKeyAndTheMoreGamesPage) {
    auto& sdk = playWith(Huale::ID, {.settings = {{"hua", ""}}});
    game.fields["gameHandlesBackButton"] = true;
    press(Key::SPACE);
    // The key goes to the SDK's quit() although the game says that it handles the button; the game
    // gets no message and the app stays active.
    press(Key::BACK);
    game.command("qmRequestShowMoreGames");
    EXPECT_THAT(sdk.takeCalls(), ElementsAre("quit()", "showMoreGames()"));
    EXPECT_THAT(game.messages, IsEmpty());
    EXPECT_TRUE(app().active());

    play({.settings = {{"hua", ""}}});
    game.command("qmRequestShowMoreGames");
    EXPECT_THAT(debugLines, Contains("Hua not active.  Showing regular more games."));
    EXPECT_THAT(game.messages, ElementsAre("qmwMoreGamesShowing"));
}

class AdStartup : public AdsTest {
public:
    void installWithEveryNetwork(Settings settings = {}) {
        for (const std::string& key :
             split("pmp adm mbr adc hyp ssa aps apn loo trv hua xpl adb fus gho vun lov cbi zap mco", " "))
            settings[key] = "";
        install({.settings = settings});
    }

    std::string linesAfter(const std::string& prefix) const {
        Lines found;
        for (const std::string& line : debugLines) {
            if (line.starts_with(prefix))
                found.push_back(line.substr(prefix.size()));
        }
        return join(found, ",");
    }
};

TEST_F(AdStartup, MakesTheAdaptersInOrderAndLetsEachFailAlone) {
    installWithEveryNetwork();
    auto& postitial = installExtension("sdk.postitial");
    installExtension("sdk.adMob").failEverything();
    boot();
    EXPECT_THAT(postitial.takeCalls(), ElementsAre("getController()"));
    // The order comes from start-up and not from the settings, whose map is sorted by key. admob,
    // mediabrix, hyprmx and supersonic stand in both lists, so a network is logged as created even
    // when its set-up fails. appnext appears twice because two adapters share that name.
    EXPECT_EQ(linesAfter("Created Ad Provider:"),
              "admob,mediabrix,adcolony,hyprmx,supersonic,appsponsor,appnext,appnext,testRewardVideoAd,huale,xplode,"
              "adbudiz,fusebox,gamehouse,vungle,applovin,chartboost,heyzap,mobilecore");
    EXPECT_EQ(linesAfter("Error setting up "), "admob newtork,mediaBrix newtork,HyprMX Network,Supersonic Network");
    game.call("showAdvertisement");
    EXPECT_THAT(trackedEvents(), Contains("AdCalled-appsponsor"));
}

TEST_F(AdStartup, GoesOnWithoutTheManagers) {
    installWithEveryNetwork({{"kvr", ""}});
    installExtension("com.kvr.airconnector").failEverything();
    boot();
    // The connector's failure ends the set-up of the managers and vungle's set-up fails after it,
    // yet start-up reaches its end. The game calls below must still go through, with availability
    // answered as false.
    EXPECT_THAT(debugLines, HasInOrder({"Error initializing ad managers!!", "The native call failed",
                                        "Error setting up vungle newtork", "Fully Initialized."}));
    game.call("reportGameState", {"game_end"});
    game.command("qmRequestPauseGame");
    EXPECT_EQ(game.call("isRewardedVideoAvailable"), Value(false));
}

} // namespace
} // namespace wrapper
