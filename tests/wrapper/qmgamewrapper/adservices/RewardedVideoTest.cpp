/*
 * Tests rewarded videos from the game's offer to the message that it gets back. RewardedVideo uses
 * the shipped movies with a scripted network and taps through the opt-in, success and failure
 * screens, while it watches that the game's input is stopped and given back. RewardedAdapters
 * drives the network adapters with SDK statuses and checks their waiting times, how they tell a
 * reward from a failure, and when an ad counts as available again.
 */
#include "runtime/core/Random.h"
#include "runtime/display/Stage.h"
#include "support/Fixtures.h"
#include "support/LoopbackServer.h"
#include "wrapper/natives/duid/DUID.h"
#include "wrapper/qmgamewrapper/adservices/AdsTest.h"
#include "wrapper/qmgamewrapper/adservices/rewarded/ApplovinAd.h"
#include "wrapper/qmgamewrapper/adservices/rewarded/HyprMX.h"
#include "wrapper/qmgamewrapper/adservices/rewarded/SupersonicAd.h"
#include "wrapper/qmgamewrapper/adservices/rewarded/VungleAd.h"

namespace wrapper {
namespace {

using namespace runtime;
using namespace testing;
using runtime::Value;

/// The shipped movies, with AdColony as the network and a game whose input can be stopped.
class RewardedVideo : public AdsTest {
public:
    void begin(support::AppSetup setup = {}, const std::map<std::string, Bytes>& replacements = {}) {
        setup.settings.emplace("adc", "appID,app;rewardZone,zone");
        const std::string suffix = setup.landscape ? "-l.qmm" : "-p.qmm";
        install(std::move(setup));
        for (const std::string& name : {"brandOptIn" + suffix, "rewardSuccess" + suffix, "rewardFailure" + suffix,
                                        std::string("rewardedVideoTesting.qmm")})
            package(name, support::readFile(support::shippedPackageDirectory() + "/" + name));
        // Put in after the shipped packages, so that a replacement of the same name wins.
        for (const auto& [name, bytes] : replacements)
            package(name, bytes);
        sdk = &installExtension("sdk.adColony");
        sdk->answer("isSupported", true);
        sdk->answer("isRewardedVideoAvailable", true);
        boot();
        game.messages.clear();
        debugLines.clear();

        const auto gameRoot = std::make_shared<Object>();
        // The wrapper stops the game's input by writing touchable on the current root. The setter
        // copies that into the fixture, and the getter has nothing to give back.
        gameRoot->defineProperty(
            "touchable", [] {}, [this](const Arguments& value) { touchable = value[0].toFlag(); });
        root().usesGpuFramework = touchable = true;
        root().gpuFrameworkReference = std::make_shared<Object>();
        root().gpuFrameworkReference->defineProperty("currentRoot", [gameRoot] { return gameRoot; });
    }

    void offer(const Arguments& texts = {"help"}) {
        // The availability query comes first because it settles the network and the texts that the
        // request then uses.
        ASSERT_EQ(game.call("isRewardedVideoAvailable", texts), Value(true));
        game.call("requestRewardedVideo");
    }

    /// Taps the button, which must be the one that shows there.
    void choose(const std::string& name) {
        const auto button = findNamed(name);
        ASSERT_TRUE(button && button->visible()) << name;
        tap(*button);
    }

    // Input alone is not enough: the pixel shows that no movie still covers the game.
    bool backInTheGame() { return touchable && pixel(5, 5) == FixtureGame::COLOR; }

    support::ScriptedExtension* sdk = nullptr;
    bool touchable = true;
};

TEST_F(RewardedVideo, LeadsThePlayerThroughTheOptInToTheReward) {
    for (const bool landscape : {false, true}) {
        begin({.landscape = landscape});
        offer({"help", "Stuck?", "A free hint", "Here is your hint"});
        EXPECT_FALSE(touchable);
        EXPECT_THAT(visibleTexts(), AllOf(Contains("Stuck?"), Not(Contains("A free hint"))));
        // Declining once leads to a second chance, where waitButton goes on to the claim. The
        // second tap on the claim button must not start a second video.
        for (const char* button : {"noThanksButton", "waitButton", "btn_claimReward", "btn_claimReward"})
            choose(button);
        EXPECT_TRUE(findText("A free hint"));
        EXPECT_THAT(sdk->takeCalls(),
                    AllOf(Contains("configure(1.0,app,zone)"), Contains("showRewardedVideo(false,zone)").Times(1)));

        // The end of the ad is not yet a reward. Only V4VCReward sends the message, and the screen
        // then shows the fourth text of the offer.
        send(*sdk, "AdFinished|true");
        EXPECT_THAT(game.messages, IsEmpty());
        send(*sdk, "V4VCReward|true|coins|1");
        EXPECT_THAT(game.messages, ElementsAre(COMPLETE));
        EXPECT_THAT(visibleTexts(), AllOf(Contains("Here is your hint"), Not(Contains("Stuck?"))));
        EXPECT_FALSE(touchable);
        choose("btn_closeConfirmation");
        EXPECT_TRUE(backInTheGame());
        EXPECT_THAT(trackedEvents(),
                    ElementsAre("isRewardedVideoAvailable-help", "rewardStats-getRewardedVideoProvider",
                                "rewardStats-check-adcolony", "rewardStats-adcolony-success",
                                "requestRewardedVideo-help", "rewardStats-showOptIn-adcolony",
                                "rewardStats-showOptIn-help-adcolony", "rewardStats-userOptIn-adcolony",
                                "ShowRewardedVideoCalled-adcolony"));
    }
}

TEST_F(RewardedVideo, LetsThePlayerOutWhenDeclinedFailedOrNeverAnswered) {
    for (const bool landscape : {false, true}) {
        begin({.landscape = landscape});
        offer();
        // The claim starts a video that never reports back, and the buttons must still lead out.
        // That ends the offer: the request after it fails at once and opens no screen, which makes
        // two failures.
        for (const char* button : {"sureButton", "btn_claimReward", "noThanksButton2", "btn_cancel"})
            choose(button);
        EXPECT_TRUE(backInTheGame());
        game.call("requestRewardedVideo");
        EXPECT_THAT(game.takeMessages(), ElementsAre(FAIL, FAIL));
        EXPECT_TRUE(backInTheGame());

        offer();
        choose("sureButton");
        // The ad is lost between the opt-in and the claim, so the claim fails and the player
        // closes the failure screen.
        sdk->answer("isRewardedVideoAvailable", false);
        choose("btn_claimReward");
        EXPECT_THAT(game.takeMessages(), ElementsAre(FAIL));
        choose("btn_closeFailure");
        EXPECT_TRUE(backInTheGame());
    }
}

TEST_F(RewardedVideo, ClosesUnaskedOutcomesAfterTenSeconds) {
    begin();
    send(*sdk, "V4VCReward|true");
    // The first outcome's time is now one millisecond from its end. The three outcomes that follow
    // do not put it off: at 10000 ms the screens go and input returns. A V4VCReward without a flag
    // counts as a failure.
    advance(9999);
    for (const char* code : {"V4VCReward|true", "V4VCReward|false", "V4VCReward"})
        send(*sdk, code);
    EXPECT_THAT(game.messages, ElementsAre(COMPLETE, COMPLETE, FAIL, FAIL));
    EXPECT_FALSE(touchable);
    advance(1);
    EXPECT_TRUE(backInTheGame());
    advance(20000);
    EXPECT_THAT(debugLines, Contains("RewardAdManager: Closing Overlays from Timer").Times(2));
}

TEST_F(RewardedVideo, NeverStopsInputForAMovieThatIsOfNoUse) {
    // One file is no module at all, the other is a valid but empty one. Either way the offer must
    // fail and leave the game's input on.
    for (const Bytes& optIn : {Bytes("damaged"), support::ModuleBuilder().bytes()}) {
        begin({}, {{"brandOptIn-p.qmm", optIn}});
        offer();
        EXPECT_THAT(game.messages, ElementsAre(FAIL));
        EXPECT_TRUE(backInTheGame());
    }

    begin({}, {{"rewardSuccess-p.qmm", "damaged"}});
    offer();
    // The reward still counts without a screen to show it: the message is sent and the game goes
    // on.
    rewards().videoSuccess();
    EXPECT_TRUE(backInTheGame());

    offer();
    // Given while the opt-in movie is open. The failure must still take that movie away and give
    // input back.
    game.call("supplyRewardUI", {Function([] {})});
    rewards().videoFail();
    EXPECT_THAT(game.messages, ElementsAre(COMPLETE, FAIL));
    EXPECT_TRUE(backInTheGame());
}

TEST_F(RewardedVideo, HasAWayBackAfterAnyOrderOfEvents) {
    begin();
    const std::function<void()> events[] = {
        [&] { offer(); },
        [&] { game.call("requestRewardedVideo"); },
        [&] { game.call("customOptIn", {randomIndex(2) == 0}); },
        [&] { game.call("supplyRewardUI", {randomIndex(3) == 0 ? Function([] {}) : Function()}); },
        [&] { send(*sdk, "V4VCReward|true"); },
        [&] { send(*sdk, "V4VCReward|false"); },
        [&] {
            tap({300, 750});
        },
        [&] { advance(4000); },
    };
    // The app is not booted again between rounds, so each starts from what the last one left.
    // Three advances of 4000 ms are enough to pass the ten second timer within one round.
    for (int round = 0; round < 100; ++round) {
        for (int step = 0; step < 6; ++step)
            events[randomIndex(std::size(events))]();
        // Every movie's way out is at one of these two places, whichever movie is on top.
        for (int attempt = 0; attempt < 4; ++attempt) {
            tap({300, 820});
            if (findNamed("btn_closeFailure") || findNamed("btn_closeConfirmation"))
                tap({300, 768});
        }
        ASSERT_FALSE(findNamed("btn_cancel")) << round;
        ASSERT_TRUE(touchable) << round;
    }
}

TEST_F(RewardedVideo, FillsInItsTextsAndStretchesOverAForcedStage) {
    begin();
    offer({});
    choose("sureButton");
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"Good job!", "Get a bonus!"}));
    rewards().videoSuccess();
    EXPECT_TRUE(findText("Bonus Awarded!"));

    begin({.settings = {{"mbr", "achievementText,Bravo;rewardText,More time"}, {"stg", "noScaleForced"}}});
    stage().setViewSize({300, 256});
    // The title passed here is the same as the built-in one, and it gives way to Bravo from the
    // setting, so a game text equal to the default counts as none.
    offer({"help", "Good job!"});
    choose("sureButton");
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"Bravo", "More time"}));
    EXPECT_EQ(stage().children().back()->bounds(), Rect(0, 0, 300, 256));
}

TEST_F(RewardedVideo, LeavesTheScreensToAGameThatHasItsOwn) {
    begin();
    Lines asked;
    game.call("supplyRewardUI", {Function([&](const Arguments& a) { asked = {a.text(0), a.text(1)}; })});
    offer({"help", "Stuck?"});
    EXPECT_THAT(asked, ElementsAre("help", "Stuck?"));
    sdk->calls.clear();
    // After the refusal the game may still opt in, but the second acceptance finds nothing left to
    // show, so one show is recorded.
    for (const bool answer : {false, true, true})
        game.call("customOptIn", {answer});
    EXPECT_THAT(sdk->takeCalls(), Contains(StartsWith("show")).Times(1));
    EXPECT_THAT(trackedEvents(),
                HasInOrder({"rewardStats-showCustomOptIn-help-adcolony", "rewardStats-customOptOut-adcolony",
                            "rewardStats-customOptIn-help-adcolony"}));
    send(*sdk, "V4VCReward|true");
    EXPECT_THAT(game.messages, ElementsAre(COMPLETE));
    EXPECT_TRUE(backInTheGame());
}

TEST_F(RewardedVideo, BringsItsScreensBackForTheNextGame) {
    begin();
    // The function comes from the game that is about to be replaced, so the wrapper's own screens
    // must be back for the next one. choose() fails if a button is not there.
    game.run([&] { game.call("supplyRewardUI", {Function([] {})}); });
    host().loadGame(GameWrapper::GAME_URL);
    settle();
    offer();
    choose("sureButton");
    choose("btn_claimReward");
    send(*sdk, "V4VCReward|true");
    choose("btn_closeConfirmation");
}

TEST_F(RewardedVideo, KeepsTheNetworkThatTheGameChoseWhileHearingOfAFailure) {
    begin({.settings = {{"trv", ""}, {"ovr", "rewardedVideoTesting"}}});
    offer();
    choose("sureButton");
    sdk->answer("isRewardedVideoAvailable", false);
    // The game queries again from inside the failure message, and so picks the testing network
    // while the failure of adcolony is still being handled. The rest of that handling must not
    // undo the choice, because the request below comes without a new query.
    game.onMessage = [&](const std::string&) { game.call("isRewardedVideoAvailable"); };
    choose("btn_claimReward");
    choose("btn_closeFailure");

    game.call("requestRewardedVideo");
    choose("sureButton");
    choose("btn_claimReward");
    ASSERT_TRUE(findText("Success"));
    tap(*findText("Success"));
    EXPECT_THAT(game.messages, ElementsAre(FAIL, COMPLETE));
}

TEST_F(RewardedVideo, TriesTheNetworksInTheServersOrder) {
    // Each reply is paired with the networks that are then checked. A failed request leaves the
    // built-in order, a cut list leaves adcolony alone, an object leaves none, and entries that
    // are not text are passed over. The search stops at the testing network, so the adcolony
    // behind it is not reached.
    const std::pair<support::LoopbackServer::Reply, Lines> cases[] = {
        {{.status = 500}, {"adcolony", "testRewardVideoAd"}},
        {{.body = "[cut"}, {"adcolony"}},
        {{.body = R"({"adcolony": 1})"}, {}},
        {{.body = R"([null, {}, "vungle", 3, "applovin", "testRewardVideoAd", "adcolony"])"},
         {"vungle", "applovin", "testRewardVideoAd"}},
    };
    for (const auto& [reply, order] : cases) {
        support::LoopbackServer server;
        server.answer("/api/getRewardedAdOrder", reply);
        play({{{"adc", ""}, {"trv", ""}, {"vun", ""}, {"lov", ""}}, {{"gameDataServer", server.url()}}});
        waitUntil([&] { return Matches(Contains(ContainsRegex("^Reward.*json")))(debugLines); });
        const bool available = game.call("isRewardedVideoAvailable").toFlag();
        Lines checked;
        for (const std::string& name : trackedEvents()) {
            if (name.starts_with("rewardStats-check-"))
                checked.push_back(name.substr(name.rfind('-') + 1));
        }
        EXPECT_EQ(checked, order);
        // No SDK is installed, so only the testing network can be available, and just the orders
        // with more than one name reach it.
        EXPECT_EQ(available, order.size() > 1);
    }
}

class RewardedAdapters : public AdsTest {
public:
    /// As playWith(), and then answers the request for the advertising id twice.
    support::ScriptedExtension& playWithAdId(const std::string& sdkId, const Settings& settings,
                                             const std::string& id) {
        install({.settings = settings});
        auto& sdk = installExtension(sdkId);
        auto& adMob = installExtension("sdk.adMob");
        auto& device = installExtension(DUID::EXTENSION_ID);
        // These two answers form package::device, which takes the place of an advertising id that
        // is empty or limited.
        device.answer("getPackageName", "package");
        device.answer("getDUID", "device");
        boot();
        game.messages.clear();
        EXPECT_THAT(adMob.takeCalls(), ElementsAre("requestAdvertisingId()"));
        send(adMob, "advertisingId", id);
        // The second answer must change nothing, or an adapter would be set up twice.
        send(adMob, "advertisingId", "second");
        return sdk;
    }

    bool available(const Arguments& texts = {}) { return game.call("isRewardedVideoAvailable", texts).toFlag(); }

    void invoke(Lines arguments) { app().dispatchEvent(InvokeEvent(std::move(arguments))); }

    /// The SDK's next call, which must be its only one, comes exactly `delay` milliseconds from now.
    void expectCallAfter(support::ScriptedExtension& sdk, double delay, const std::string& call) {
        sdk.calls.clear();
        advance(delay - 1);
        EXPECT_THAT(sdk.takeCalls(), IsEmpty());
        advance(1);
        EXPECT_THAT(sdk.takeCalls(), ElementsAre(StartsWith(call)));
    }
};

TEST_F(RewardedAdapters, HyprMXPollsForOffers) {
    auto& sdk = playWithAdId("com.kvr.HyprMX", {{"hyp", "distributorId,d;propertyId,p"}}, "limited");
    EXPECT_THAT(sdk.takeCalls(),
                ElementsAre("overrideFunctionKey(package::device)", "initFunctionKey(d,p)", "prepareFunctionKey()"));
    for (const char* status : {"noOffersAvailable", "error"}) {
        send(sdk, status);
        EXPECT_FALSE(available());
        expectCallAfter(sdk, 120000, "prepare");
    }

    send(sdk, "offersAvailable");
    advance(1000);
    // A second offer does not restart the wait: 1000 ms have passed, and the refresh comes after
    // another 599000, ten minutes after the first offer. Resuming the game and pausing it again
    // leaves that time as it is.
    send(sdk, "offersAvailable");
    game.command("qmRequestResumeGame");
    game.command("qmRequestPauseGame");
    EXPECT_TRUE(available());
    expectCallAfter(sdk, 599000, "prepare");
    EXPECT_FALSE(available());

    send(sdk, "offersAvailable");
    // With the game resumed and not paused again, the refresh comes after two minutes instead of
    // ten.
    game.command("qmRequestResumeGame");
    expectCallAfter(sdk, 120000, "prepare");
}

TEST_F(RewardedAdapters, HyprMXHearsItsOutcomesAsInvocations) {
    auto& sdk = playWithAdId("com.kvr.HyprMX", {{"hyp", ""}}, "google-id");
    EXPECT_THAT(sdk.takeCalls(), Contains("overrideFunctionKey(google-id)"));
    adapter<HyprMX>().showRewardedVideo();
    EXPECT_THAT(game.takeMessages(), ElementsAre(FAIL));

    for (const std::string outcome :
         {"onOfferCompleted", "onNoContentAvailable", "onOfferCancelled", "onUserOptedOut"}) {
        send(sdk, "offersAvailable");
        adapter<HyprMX>().showRewardedVideo();
        // The outcome sent as a status, an empty invocation and the outcome in second place are
        // ignored. It counts only as the first argument of an invocation, which keeps the game to
        // one message.
        send(sdk, outcome);
        invoke({});
        invoke({"other", outcome});
        invoke({outcome});
        EXPECT_THAT(game.takeMessages(), ElementsAre(outcome == "onOfferCompleted" ? COMPLETE : FAIL));
        EXPECT_THAT(sdk.takeCalls(), ElementsAre("showFunctionKey()", "prepareFunctionKey()"));
        EXPECT_FALSE(available());
    }
}

TEST_F(RewardedAdapters, SupersonicFailsACloseWithoutACredit) {
    auto& sdk = playWithAdId("sdk.supersonic", {{"ssa", "applicationKey,key"}}, "");
    EXPECT_THAT(sdk.takeCalls(), ElementsAre("initialize()", "initRewardedVideo(key,package::device)"));
    for (const char* end : {"initSuccess", "initFail", "noMoreOffers"}) {
        // initSuccess brings an ad only together with adUnits. The same status without them ends
        // availability just as initFail and noMoreOffers do, and the next show fails without
        // reaching the SDK.
        send(sdk, "initSuccess", "", {{"adUnits", 2}});
        adapter<SupersonicAd>().showRewardedVideo();
        EXPECT_TRUE(available());
        send(sdk, end);
        EXPECT_FALSE(available());
        adapter<SupersonicAd>().showRewardedVideo();
        EXPECT_THAT(sdk.takeCalls(), ElementsAre("showRewardedVideo()"));
        EXPECT_THAT(game.takeMessages(), ElementsAre(FAIL));
    }
    // A credit sends COMPLETE and covers the close that follows it. The third event is a close
    // without a credit and gives FAIL, so five events make three messages.
    for (const char* code : {"adCredited", "adClosed", "adClosed", "adCredited", "adClosed"})
        send(sdk, code);
    EXPECT_THAT(game.messages, ElementsAre(COMPLETE, FAIL, COMPLETE));
}

TEST_F(RewardedAdapters, VungleRewardsMoreThanNineTenthsOfARewardedVideo) {
    auto& sdk = playWith("sdk.vungle", {.settings = {{"vun", "id"}}});
    const auto view = [&](int watched, int length) {
        send(sdk, "adViewed", "", {{"watched", watched}, {"length", length}});
    };
    adapter<VungleAd>().showRewardedVideo();
    view(30, 30);
    EXPECT_THAT(game.takeMessages(), ElementsAre(FAIL));

    sdk.answer("isAdAvailable", true);
    // 27 of 30 is exactly 0.9 and fails, 28 of 30 is about 0.93 and passes, and a length of 0
    // fails. The second view in each round finds no rewarded video waiting and is ignored.
    for (const auto& [watched, length] : {std::pair{27, 30}, {28, 30}, {5, 0}}) {
        adapter<VungleAd>().showRewardedVideo();
        view(watched, length);
        view(30, 30);
    }
    EXPECT_EQ(sdk.takeCalls().back(), "displayIncentivizedAd(,true)");
    adapter<VungleAd>().showRewardedVideo();
    // The interstitial takes the place of the rewarded video, so the full view that follows earns
    // nothing.
    game.call("showAdvertisement");
    view(30, 30);
    EXPECT_THAT(game.messages, ElementsAre(FAIL, COMPLETE, FAIL));
}

TEST_F(RewardedAdapters, AppLovinPreloadsAgainOnlyAfterAnAcceptedReward) {
    auto& sdk = playWith("sdk.appLovin", {.settings = {{"lov", ""}}});
    auto& appLovin = adapter<ApplovinAd>();
    sdk.calls.clear();
    for (const std::string result : {"ACCEPTED", "DECLINED_TO_VIEW", "other"}) {
        // A loaded interstitial does not count as a rewarded video. After the first round this
        // also shows that the last show has used up its ad.
        send(sdk, "adLoad", "", {{"success", true}, {"type", "interstitial"}});
        EXPECT_FALSE(appLovin.isRewardedVideoAvailable({}));
        send(sdk, "adLoad", "", {{"success", true}, {"type", "rewardedVideo"}});
        EXPECT_TRUE(appLovin.isRewardedVideoAvailable({}));
        appLovin.showRewardedVideo();
        send(sdk, "reward", "", {{"result", result}});
    }
    constexpr char SHOW[] = "showPreloaded(rewardedVideo)";
    EXPECT_THAT(sdk.takeCalls(), ElementsAre(SHOW, "preload(rewardedVideo)", SHOW, SHOW));
    EXPECT_THAT(game.messages, ElementsAre(COMPLETE, FAIL, FAIL));
}

TEST_F(RewardedAdapters, MediaBrixLoadsTheZonesOfItsMode) {
    // A setting without a key is taken as the id and loads the rewards zone. Written with appID,
    // it loads a zone only if mode asks for one.
    const std::pair<const char*, Lines> cases[] = {
        {"id", {"Android_Rewards"}},
        {"appID,id", {}},
        {"appID,id;mode,rescue", {"Android_Rescue"}},
        {"appID,id;mode,both", {"Android_Rewards", "Android_Rescue"}},
    };
    for (const auto& [setting, zones] : cases) {
        SCOPED_TRACE(setting);
        auto& sdk = playWith("sdk.mediaBrix", {{{"mbr", setting}}, {{"mediaBrixServer", "https://host"}}});
        EXPECT_THAT(sdk.takeCalls(), ElementsAre("initialize(https://host/manifest/,id)"));
        send(sdk, "started");
        Lines loaded;
        for (const auto& call : sdk.calls)
            loaded.push_back(call.arguments.text(0));
        EXPECT_EQ(loaded, zones);

        send(sdk, "adReady", zones.empty() ? "Android_Rewards" : zones[0]);
        EXPECT_EQ(available(), !zones.empty());
        EXPECT_FALSE(available({"standard"}));
    }
}

TEST_F(RewardedAdapters, MediaBrixShowsAtOnceAndReportsStraightToTheGame) {
    auto& sdk = playWith("sdk.mediaBrix",
                         {.settings = {{"mbr", "appID,id;achievementText,A;rewardText,R;helpTitle,;helpText,H"}}});
    // The game's title and offer go into the achievement texts but not into the help ones, which
    // use helpText. helpTitle is empty, so the A of achievementText takes its place.
    const struct {
        const char* type;
        std::string zone;
        Lines texts;
        const char* declined;
    } cases[] = {
        {"achievement", "Android_Rewards", {"Title", "Title", "Offer", "A"}, "rewardDeclined-mediabrix"},
        {"help", "Android_Rescue", {"A", "H", "H", "A"}, "rescueViewdDeclined-mediabrix"},
    };
    for (const auto& [type, zone, texts, declined] : cases) {
        for (const bool watched : {true, false}) {
            sdk.calls.clear();
            send(sdk, "adReady", zone);
            // A confirmation before the show must not count, or the round that is not watched
            // would end in COMPLETE.
            send(sdk, "rewardConfirmed", zone);
            ASSERT_TRUE(available({type, "Title", "Offer"}));
            game.call("requestRewardedVideo");
            send(sdk, "rewardConfirmed", watched ? zone : "other");
            send(sdk, "adClosed", "other");
            send(sdk, "adClosed", zone);
            EXPECT_THAT(game.takeMessages(), ElementsAre(watched ? COMPLETE : FAIL));
            // The last call is the load() that follows the close, so these texts travel with the
            // reload. The value is taken before takeCalls() empties the list.
            const Value options = sdk.calls.back().arguments[1];
            EXPECT_THAT(sdk.takeCalls(), ElementsAre("show(" + zone + ")", StartsWith("load(" + zone)));
            EXPECT_THAT(texts, ElementsAre(options["title"].toText(), options["achievementText"].toText(),
                                           options["rewardText"].toText(), options["rescueTitle"].toText()));
            EXPECT_FALSE(available({type}));
        }
        EXPECT_THAT(trackedEvents(), Contains(declined).Times(1));
    }
    EXPECT_THAT(debugLines, Each(Not(StartsWith("RewardAdManager: Reward Video"))));
}

TEST_F(RewardedAdapters, MediaBrixRetriesItsRewardsZoneWhileTheAppIsActive) {
    auto& sdk = playWith("sdk.mediaBrix", {.settings = {{"mbr", "appID,id;mode,rescue"}}});
    send(sdk, "adUnavailable", "Android_Rescue");
    // If the rescue zone were retried too, its load would come 119000 ms after the next status and
    // break the check below.
    advance(1000);
    send(sdk, "adUnavailable", "Android_Rewards");
    expectCallAfter(sdk, 120000, "load(Android_Rewards");

    send(sdk, "adUnavailable", "Android_Rewards");
    app().setActive(false);
    // This is longer than the wait, yet no load comes while the app is inactive. After the return
    // the full 120000 ms have to pass again.
    advance(130000);
    app().setActive(true);
    EXPECT_THAT(sdk.takeCalls(), ElementsAre("pause()", "resume()"));
    expectCallAfter(sdk, 120000, "load(Android_Rewards");

    send(sdk, "adUnavailable", "Android_Rewards");
    // A ready ad cancels the retry, so after 120000 ms nothing but the destroy() from the exit is
    // on record.
    send(sdk, "adReady", "Android_Rewards");
    advance(120000);
    app().exit();
    EXPECT_THAT(sdk.takeCalls(), ElementsAre("destroy()"));
}

} // namespace
} // namespace wrapper
