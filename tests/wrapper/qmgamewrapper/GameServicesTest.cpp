/*
 * Drives the game services through scripted SDK extensions and checks which SDK calls, badges and
 * ads come of it. A test usually calls begin to start the app with one provider, sends game states
 * or player requests through services, and compares what commands returns with the calls it
 * expects. Scripted answers and statuses play the part of the SDK and the player, so they have to
 * be in place before the step that depends on them.
 */
#include "wrapper/WrapperTest.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/adservices/IInterstitialAdManager.h"
#include "wrapper/qmgamewrapper/gameservices/GameServiceProvider.h"
#include "wrapper/qmgamewrapper/gameservices/GameServicesManager.h"
#include "wrapper/qmgamewrapper/gameservices/Providers.h"
#include "wrapper/qmgamewrapper/gameservices/sdk/GameCircle.h"
#include "wrapper/qmgamewrapper/gameservices/sdk/GooglePlayGames.h"
#include "wrapper/qmgamewrapper/gameservices/sdk/LootsieExtension.h"
#include "wrapper/qmgamewrapper/gameservices/sdk/SessionM.h"

namespace wrapper {
namespace {

using namespace runtime;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class GameServices : public WrapperTest {
protected:
    /// Starts the app with the one provider of that setting, on a device that supports it.
    void begin(const std::string& key, const std::string& value, const std::string& sdkId) {
        start({.settings = {{key, value}}});
        sdk = &installExtension(sdkId);
        sdk->answer("isSupported", true);
        addProvidersFromSettings();
    }

    static IGameServicesAPI& services() { return *GameServicesManager::getInstance(); }

    /// The calls since the last time, without the questions.
    std::vector<std::string> commands() {
        auto calls = sdk->takeCalls();
        // Questions are recognised by prefix alone, so a command whose name began with one of
        // these would be dropped from the comparison too.
        std::erase_if(calls, [](const std::string& call) {
            return call.starts_with("is") || call.starts_with("get") || call.starts_with("should");
        });
        return calls;
    }

    // Sends the four requests in a fixed order, on which the expected call lists rely. The score
    // has a fraction to show whether a provider passes on 12.9 or cuts it to 12.
    void playThrough() {
        services().displayScoreboard("board");
        services().submitScore("board", 12.9, "extra");
        services().displayAchievements();
        services().grantAchievement("won");
    }

    support::ScriptedExtension* sdk = nullptr;
};

TEST_F(GameServices, EveryProviderIsAskedAndOneYesIsEnough) {
    struct Voter : GameServiceProvider {
        explicit Voter(bool answer) : answer(answer) {}
        std::string getName() const override { return "voter"; }
        // The comma expression counts the question and then returns the answer. hasAchievement
        // comes through here as well, so asked adds up both kinds of question.
        bool disableAds() override { return ++asked, answer; }
        bool hasAchievement(const std::string&) override { return disableAds(); }
        bool answer;
        int asked = 0;
    };
    start();
    EXPECT_FALSE(services().disableAds());

    const auto later = std::make_shared<Voter>(false);
    GameServicesManager::addProvider(std::make_shared<Voter>(true));
    GameServicesManager::addProvider(later);
    EXPECT_TRUE(services().disableAds());
    EXPECT_TRUE(services().hasAchievement("won"));
    // The earlier provider's yes does not end the round: this one was still asked once by
    // disableAds and once by hasAchievement.
    EXPECT_EQ(later->asked, 2);
}

TEST_F(GameServices, AbsentOrFailingSdksPretendNothing) {
    for (const bool failing : {false, true}) {
        start({.settings = {{"lts", ""}, {"sem", ""}, {"goo", ""}, {"agc", ""}}});
        if (failing)
            installExtension(SessionM::ID).failEverything();
        addProvidersFromSettings();
        playThrough();
        services().receiveGameState("main_menu");

        EXPECT_FALSE(services().disableAds());
        EXPECT_FALSE(findNamed("storeButton"));
        // The flag serves as a count: no such line is expected in the first round and exactly one
        // in the failing round.
        EXPECT_THAT(debugLines, Contains("Error creating SessionMService").Times(failing));
        EXPECT_THAT(debugLines, Contains(testing::EndsWith(", but GooglePlay service is not supported")).Times(4));
    }
}

TEST_F(GameServices, GooglePlayMapsIdsAndDependsOnTheSignIn) {
    begin("goo", "board,G1", GooglePlayGames::ID);
    services().receiveGameState("main_menu");
    EXPECT_THAT(commands(), ElementsAre("create()", "signIn()"));

    playThrough();
    // While signed out, both leaderboard requests turn into sign-in attempts, but the achievement
    // calls go out. The setting maps only board, so the id for won is null.
    EXPECT_THAT(commands(), ElementsAre("signIn()", "signIn()", "showAchievements()", "unlockAchievement(null)"));

    sdk->answer("isSignedIn", true);
    playThrough();
    EXPECT_THAT(commands(), ElementsAre("showLeaderboard(G1)", "submitScore(G1,12.9)", testing::_, testing::_));

    sdk->sendStatus(GooglePlayGames::SIGN_IN_FAILED);
    sdk->sendStatus(GooglePlayGames::SIGN_IN_SUCCEEDED);
    settle();
    playThrough();
    // After a failed sign-in the provider stays silent, even though a success follows at once and
    // isSignedIn still answers true.
    EXPECT_THAT(commands(), IsEmpty());
}

TEST_F(GameServices, GameCircleTakesTheGamesOwnIds) {
    begin("agc", "WhisperSync, ACHIEVEMENTS", GameCircle::ID);
    playThrough();
    // The option names are accepted in other capitals and with a blank, and arrive in their proper
    // spelling and in another order. Unlike Google Play, the ids need no mapping; the score loses
    // its fraction, and an achievement is reported as 100 at once.
    EXPECT_THAT(commands(), ElementsAre(R"(create(["Achievements","Whispersync"]))", "showLeaderboards()",
                                        "submitScore(board,12)", "showAchievements()", "updateAchievement(won,100)"));
}

TEST_F(GameServices, LootsieAwardsTimePlayed) {
    // The unit after 5000 is ignored, while zero, negative and unreadable timers fall back to
    // 120000 milliseconds.
    const std::pair<std::string, double> cases[] = {{"5000ms", 5000}, {"0", 120000}, {"-5", 120000}, {"soon", 120000}};
    for (const auto& [timer, interval] : cases) {
        begin("lts", "id,key;timer," + timer, LootsieExtension::ID);
        advance(interval - 1);
        EXPECT_THAT(commands(), ElementsAre("initFunctionKey(key)")) << timer;
        // The two steps add up to exactly two intervals: 4999 + 5001 = 10000 for a timer of 5000,
        // hence two awards.
        advance(interval + 1);
        EXPECT_THAT(commands(), Contains("showAchievementFunctionKey(timer,)").Times(2)) << timer;
    }
}

TEST_F(GameServices, LootsiesBadgeReadsOneOnEveryMainMenu) {
    begin("lts", "", LootsieExtension::ID);
    services().receiveGameState("main_menu");
    tap(*findText("1"));
    EXPECT_THAT(visibleTexts(), ElementsAre("0"));
    EXPECT_EQ(commands().back(), "showWebViewFunctionKey()");

    services().receiveGameState("more_games");
    EXPECT_THAT(visibleTexts(), IsEmpty());
    // The tap had brought the badge down to 0, but a new main menu starts it at 1 again.
    services().receiveGameState("main_menu");
    EXPECT_THAT(visibleTexts(), ElementsAre("1"));
}

TEST_F(GameServices, SessionMBacksOffWhileThePlayerIgnoresItsRewards) {
    begin("sem", "app", SessionM::ID);
    EXPECT_THAT(commands(), ElementsAre("startSession(app)"));
    EXPECT_FALSE(services().disableAds()) << "SessionM does not want its badge shown";
    sdk->answer("shouldShowBadge", true);
    sdk->answer("getUser", Value::Map{{"unclaimedAchievementCount", 7}});
    sdk->answer("getUnclaimedAchievement", Value::Map{});
    // Sends the same user action the given number of times and settles, so that all of them have
    // been handled before the next check.
    const auto act = [&](const char* type, int times) {
        while (times-- > 0)
            sdk->sendStatus(SessionM::USER_ACTION, "", Value::Map{{"type", type}});
        settle();
    };

    act("ACHIEVEMENT_DISMISSED", 2);
    services().grantAchievement("levelCompleted");
    services().grantAchievement("won");
    // Two dismissals are still tolerated, so the reward is presented. levelCompleted leaves no
    // call at all; only won is logged.
    EXPECT_THAT(commands(), ElementsAre("logAction(won)", "presentActivity(ACHIEVEMENT)"));
    EXPECT_TRUE(services().disableAds());

    act("ACHIEVEMENT_DISMISSED", 1);
    services().grantAchievement("won");
    // The third dismissal in all tips the balance: the achievement is still logged, but no reward
    // is presented and ads are allowed again.
    EXPECT_THAT(commands(), ElementsAre("logAction(won)"));
    EXPECT_FALSE(services().disableAds());

    services().receiveGameState("main_menu");
    tap(*findText("7"));
    // The main menu presents the reward despite the dismissals, and the tap on the badge then
    // opens the portal.
    EXPECT_THAT(commands(), ElementsAre("presentActivity(ACHIEVEMENT)", "presentActivity(PORTAL)"));
    EXPECT_TRUE(services().disableAds());

    act("ACHIEVEMENT_DISMISSED", 3);
    // One engagement is enough to keep ads off after three more dismissals.
    act("ACHIEVEMENT_ENGAGED", 1);
    EXPECT_TRUE(services().disableAds());
}

TEST_F(GameServices, SessionMForcesAnAdOnAMainMenuWithoutRewards) {
    struct Ads : IInterstitialAdManager {
        MOCK_METHOD(void, showAd, (const std::string&, bool), (override));
        MOCK_METHOD(void, receiveGameState, (const std::string&), (override));
        MOCK_METHOD(void, gameEnd, (), (override));
        MOCK_METHOD(void, includeAdProvider, (AdNetworkBase&), (override));
        MOCK_METHOD(void, showBackupAd, (), (override));
    };
    begin("sem", "app", SessionM::ID);
    const auto ads = std::make_shared<Ads>();
    QMGameWrapper::instance().interstitialAdManager = ads;
    // Has to be set before the main menu is reported. It allows exactly one call, so the later
    // playing state must not force another ad.
    EXPECT_CALL(*ads, showAd("main_menu", true));

    services().receiveGameState("main_menu");
    EXPECT_THAT(visibleTexts(), ElementsAre("0"));
    services().receiveGameState("playing");
    EXPECT_THAT(visibleTexts(), IsEmpty());
}

} // namespace
} // namespace wrapper
