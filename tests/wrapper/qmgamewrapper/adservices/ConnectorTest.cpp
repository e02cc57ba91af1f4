/*
 * Tests the ad connector from both of its sides: statuses come in from the scripted native
 * extension and calls from the game, and the native calls, game messages and tracked events that
 * result are compared. connect() boots a new app each time, so a test may call it more than once.
 * An unfiltered requestRewardedVideo() names no type and relies on the availability query before
 * it.
 */
#include "runtime/core/Error.h"
#include "wrapper/natives/mirrim/Mirrim.h"
#include "wrapper/natives/mirrim/MirrimEvent.h"
#include "wrapper/qmgamewrapper/adservices/AdsTest.h"

namespace wrapper {
namespace {

using namespace runtime;
using namespace testing;
using runtime::Value;

class AdConnector : public AdsTest {
public:
    support::ScriptedExtension& connect(const std::string& setting = {}) {
        return playWith(Mirrim::EXTENSION_ID, {.settings = {{"kvr", setting}, {"adm", ""}, {"gta", "game_end"}}});
    }

    bool available(const char* type, const Value& filter = {}) {
        return game.call("isRewardedVideoAvailableFiltered", {type, filter}).toFlag();
    }
};

TEST_F(AdConnector, IsOneObjectThatRaisesStatusesOnceItHasASource) {
    start();
    auto& native = installExtension(Mirrim::EXTENSION_ID);
    EXPECT_EQ(&Mirrim::getInstance(), &Mirrim::getInstance());
    EXPECT_THROW(Mirrim(), Error);
    EXPECT_EQ(Mirrim::getInstance().getHelperAdNetworkTags("f"), std::nullopt);
    EXPECT_THAT(native.takeCalls(), ElementsAre("initialize()", "getHelperAdNetworkTags(f)"));

    Lines heard;
    const auto source = std::make_shared<EventDispatcher>();
    const Handle listener = source->addEventListener(MirrimEvent::Type{"odd"},
                                                     [&](const MirrimEvent& event) { heard.push_back(event.param); });
    // No dispatcher is set yet, so this status is dropped and not kept for later.
    send(native, "odd", "early");
    Mirrim::getInstance().setEventDispatcher(source);
    send(native, "odd", "late");
    EXPECT_THAT(heard, ElementsAre("late"));
}

TEST_F(AdConnector, IsSetUpFromItsSetting) {
    // The value yes does not switch helper ads on, and a neutral filter without includeNeutral has
    // no effect. The success title and text are absent and reach the extension as null.
    EXPECT_THAT(connect("includeSuccess,true;includeHelper,yes;neutralFilter,n").takeCalls(),
                ElementsAre("initialize()", "setSuccessAdsAutoMode(null,null,false)", "rewardedAdSetupComplete()"));
    // With customUI set, the last argument of the auto mode calls is true, where the first set-up
    // passed false. The filter of a kind is sent before its auto mode. The second neutral slot
    // gets a filter but no auto mode call of its own.
    EXPECT_THAT(connect("customUI,true;includeSuccess,true;successFilter,s;successTitle,S;successText,ST;"
                        "includeHelper,true;helperFilter,h;helperTitle,H;helperText,HT;"
                        "includeNeutral,true;neutralFilter,n;neutralTitle,N;neutralText,NT;"
                        "includeSecondNeutral,true;secondNeutralFilter,n2")
                    .takeCalls(),
                ElementsAre("initialize()", "filterSuccessAds(null,s)", "setSuccessAdsAutoMode(S,ST,true)",
                            "filterHelperAds(null,h)", "setHelperAdsAutoMode(H,Reward:,HT,OK,true)",
                            "filterNeutralAds(firstNeutral,n)", "setNeutralAdsAutoMode(N,NT,true)",
                            "filterNeutralAds(secondNeutral,n2)", "rewardedAdSetupComplete()"));
}

TEST_F(AdConnector, ShowsEachKindAndReportsItsOutcomes) {
    const struct {
        const char* type;
        std::string kind;
        const char* show;
        std::string word;
        std::string grantedWord;
    } cases[] = {
        {"achievement", "onSuccess", "showSuccessAd(success,null)", "achieve", "achieve"},
        {"help", "onHelper", "showHelperAd(helper,null)", "help", "helper"},
        {"standard", "onNeutral", "showNeutralAd(neutral,firstNeutral)", "standard", "standard"},
    };
    auto& native = connect();
    for (const auto& [type, kind, show, word, grantedWord] : cases) {
        SCOPED_TRACE(type);
        send(native, kind + "RewardedAdReady", "firstNeutral");
        send(native, kind + "RewardedAdUnavailable", "firstNeutral");
        EXPECT_FALSE(available(type));
        send(native, kind + "RewardedAdReady", "firstNeutral");
        EXPECT_FALSE(available("other"));
        // The request below carries no type and uses the one from this query, which therefore
        // comes after the query for other.
        EXPECT_EQ(game.call("isRewardedVideoAvailable", {type}), Value(true));
        game.call("requestRewardedVideo");
        EXPECT_EQ(native.takeCalls().back(), show);
        EXPECT_FALSE(available(type));

        debugLines.clear();
        // A dismissal counts as a failure unless a grant came before it: the first one gives FAIL,
        // the one after RewardGranted gives rewardVideoDismissed.
        for (const char* event : {"RewardedAdFailed", "RewardedAdDismissed", "RewardGranted", "RewardedAdDismissed"})
            send(native, kind + event);
        EXPECT_THAT(game.takeMessages(), ElementsAre(FAIL, FAIL, COMPLETE, "rewardVideoDismissed"));
        EXPECT_THAT(trackedEvents(),
                    ElementsAre("rewardFail-mirrim-" + word, "rewardDismissed-mirrim-" + word,
                                "rewardComplete-mirrim-" + grantedWord, "rewardDismissed-mirrim-" + word));
    }
}

TEST_F(AdConnector, KeepsTwoNeutralSlots) {
    auto& native = connect();
    // An empty level fills the second slot, not the first. A null filter looks at the first slot
    // and any looks at the second, so only the second query succeeds.
    send(native, "onNeutralRewardedAdReady", "");
    EXPECT_FALSE(available("standard"));
    EXPECT_TRUE(available("standard", "any"));

    send(native, "onNeutralRewardedAdReady", "firstNeutral");
    game.call("requestRewardedVideoFiltered", {"standard", "secondNeutral"});
    EXPECT_EQ(native.takeCalls().back(), "showNeutralAd(neutral,secondNeutral)");
    // The first slot is still ready here, so the filter any does not mean either slot.
    EXPECT_FALSE(available("standard", "any"));
    EXPECT_TRUE(available("standard", "firstNeutral"));
    EXPECT_THAT(trackedEvents(), Contains("isRewardedVideoAvailableFiltered-standard-null"));
}

TEST_F(AdConnector, LetsTheGameAskThePlayerUnlessTheAdDoes) {
    auto& native = connect();
    Lines asked;
    game.call("supplyRewardUI", {Function([&](const Arguments& a) { asked.push_back(a.text(0) + " " + a.text(1)); })});
    native.script("getHelperAdNetworkName", [](const Arguments& filter) { return filter.text(0, "any") + "Net"; });
    game.call("isRewardedVideoAvailable", {"standard", "Title"});
    native.calls.clear();
    game.call("requestRewardedVideo");
    game.call("customOptIn", {true});
    game.call("customOptInFiltered", {true});
    // The request shows nothing itself, since the unanswered GUI query leaves the asking to the
    // game. Each opt-in then shows the ad, the unfiltered one with null and the filtered one with
    // firstNeutral as its slot.
    EXPECT_THAT(native.takeCalls(),
                ElementsAre("getNeutralAdNetworkName(firstNeutral)", "doesNeutralAdProvideGUI(null)",
                            "getNeutralAdNetworkName(firstNeutral)", "showNeutralAd(neutral,null)",
                            "showNeutralAd(neutral,firstNeutral)"));

    debugLines.clear();
    game.call("requestRewardedVideoFiltered", {"help", "f"});
    game.call("customOptInFiltered", {false, "f"});
    game.call("customOptInFiltered", {true, "f"});
    // The request looks up the network name with the filter, so its events say fNet, while those
    // of both opt-in answers say anyNet.
    EXPECT_THAT(trackedEvents(),
                ElementsAre("requestRewardedVideoFiltered-help-f", "rewardStats-showCustomOptIn-fNet",
                            "rewardStats-showCustomOptIn-help-fNet", "rewardStats-customOptOut-anyNet",
                            "rewardStats-customOptOut-help-anyNet", "rewardStats-customOptInFiltered-anyNet",
                            "rewardStats-customOptInFiltered-help-anyNet-f"));

    // From here the ad brings its own screen, so the request shows it at once and the game is not
    // asked a third time. One of the two shows counted below belongs to the opt-in above.
    native.answer("doesHelperAdProvideGUI", true);
    game.call("requestRewardedVideo");
    EXPECT_THAT(native.takeCalls(), Contains(StartsWith("showHelperAd")).Times(2));
    EXPECT_THAT(asked, ElementsAre("standard Title", "help Title"));
    EXPECT_THAT(game.messages, IsEmpty());
}

TEST_F(AdConnector, DoesNotWaitForTheOptInOfAGameThatHasQuit) {
    auto& native = connect();
    game.run([&] { game.call("supplyRewardUI", {Function([] {})}); });
    // Loading the next game must drop the function that the last one supplied, or the request
    // below would wait for a customOptIn() that never comes.
    host().loadGame(GameWrapper::GAME_URL);
    settle();
    game.call("requestRewardedVideoFiltered", {"help"});
    EXPECT_THAT(native.takeCalls(), Contains("showHelperAd(helper,null)"));
}

TEST_F(AdConnector, TakesInterstitialsGameStatesAndCurrency) {
    auto& native = connect();
    native.calls.clear();
    game.call("showAdvertisement", {"level"});
    game.call("reportGameState", {"game_end"});
    game.call("showCurrencyOffer");
    EXPECT_THAT(native.takeCalls(),
                ElementsAre("showInterstitialAd()", "enterGameScreen(game_end,true)", "reportAchievement(offer_wall)"));
    for (const char* code : {"onInterstitialAdsAvailable", "onInterstitialAdDismissed", "onInterstitialAdFailed"})
        send(native, code);
    EXPECT_THAT(game.messages, ElementsAre("interstitialDismissed", "interstitialFailed"));

    Value::List amounts;
    // Nobody listens yet, so this amount is lost and is missing from the list below.
    send(native, "onVirtualCurrencyGranted", "1");
    game.call("listenForCurrencyEvent", {Function([&](const Arguments& a) { amounts.push_back(a[0]); })});
    // Text becomes a whole number: 025 is read as decimal 25, 7.9 is cut to 7, and lots gives 0.
    for (const char* amount : {"025", "7.9", "lots"})
        send(native, "onVirtualCurrencyGranted", amount);
    EXPECT_THAT(amounts, ElementsAre(25, 7, 0));
}

} // namespace
} // namespace wrapper
