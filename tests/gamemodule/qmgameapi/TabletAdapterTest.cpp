/*
 * Runs the game against a recording container and checks the adapter between them in both
 * directions. Script commands given to run() come out as container calls, while messages from the
 * container come back as actions and changed game variables. What a test offers the container is
 * set up before the game starts or connects, since readiness already reads configuration, checks
 * installed apps and may show an advertisement. One test swaps in a local HTTP server to look at
 * the subscription requests.
 */
#include "EngineTest.h"
#include "gamemodule/apis/GameDataAPI.h"
#include "gamemodule/engine/core/Utility.h"
#include "runtime/xml/Json.h"
#include "support/LoopbackServer.h"

namespace gamemodule {
namespace {

using namespace runtime;
using namespace testing;
using runtime::Value;

class TabletAdapter : public EngineTest {
public:
    // Offers the methods before the game starts, then throws away the calls made during start-up
    // so that they cannot mix with those of the first command.
    void startOffering(std::initializer_list<const char*> methods, const GameSetup& setup = {}) {
        for (const char* method : methods)
            container.offer(method);
        startGame(setup);
        container.takeCalls();
    }

    // Taking the calls also empties the log, so each result belongs to one command. A command that
    // calls nothing gives an empty string.
    std::string callsOf(const std::string& command) {
        run("externalAPICall," + command);
        return join(container.takeCalls(), " ");
    }
};

TEST_F(TabletAdapter, CommandsBecomeCallsOfTheContainer) {
    startOffering({"grantAchievement", "reportGameState", "gamedataLogStat", "submitScore", "showAdvertisement",
                   "displayScoreboard", "showRewardScreen", "showShopScreen", "showMoreVudeduVeduveGames"});
    // The score rows below depend on this value: autoSubmitScore passes 12.5 on as it is, while
    // submitLeaderboardScore cuts it to 12.
    run("setVar,score,12.5");
    // Numbers are read from text: 7.9 is cut to 7, a missing stat code becomes 0, 0x10 becomes 16
    // and a missing second ad argument becomes NaN. A missing text appears as undefined, and
    // reportGameState without one is logged but not reported.
    const std::pair<std::string, std::string> cases[] = {
        {"naturalWin", "grantAchievement(naturalWin)"},
        {"awardAchievement,level 1", "grantAchievement(level 1)"},
        {"reportGameState,level_end", "qmLog(report game state:level_end) reportGameState(level_end)"},
        {"reportGameState", "qmLog(report game state:undefined)"},
        {"trackStat,7.9", "gamedataLogStat(7,,,)"},
        {"trackStat", "gamedataLogStat(0,,,)"},
        {"autoSubmitScore", "submitScore(na,12.5,)"},
        {"submitLeaderboardScore,top", "submitScore(top,12,) displayScoreboard(top)"},
        {"showLeaderboard,top", "displayScoreboard(top)"},
        {"show3rdPartyAd", "showAdvertisement(undefined,)"},
        {"showAd,0x10,2.5", "qmShowAd(16,2.5)"},
        {"showAd,1", "qmShowAd(1,NaN)"},
        {"showNextAd", "qmShowNextAd()"},
        {"removeAd", "qmRemoveAd()"},
        {"showPebblesteadPromo,winOffer", "gamedataLogStat(21,,,) customCommand(showPebblesteadPromo)"},
        {"executePebblesteadPromo,storyOfferExecute", "gamedataLogStat(25,,,) customCommand(executePebblesteadPromo)"},
        {"executePebblesteadPromo,winOffer", "customCommand(executePebblesteadPromo)"},
        {"customCommand,rate", "customCommand(rate)"},
        {"openAppPurchasePage,com.x", "openAppPurchasePage(com.x)"},
        {"moreGames", "qmRequestShowMoreGames()"},
        {"changeProfile", "qmChangeProfile()"},
        {"showRewardsScreen", "showRewardScreen()"},
        {"showShopScreen", "showShopScreen()"},
        {"showMoreVudeduVeduveGames", "showMoreVudeduVeduveGames()"},
        {"quitGame", "qmRequestQuitGame()"},
        {"saveGame,text", ""},
    };
    for (const auto& [command, calls] : cases)
        EXPECT_EQ(callsOf(command), calls);
    EXPECT_EQ(container.lastGameId, "com.quillmere.fixture");
}

TEST_F(TabletAdapter, LevelAdsComeAtMultiplesOfTheRate) {
    startOffering({"showAdvertisement"});
    // The variables carry over from step to step, so the order matters. Level 6 is not due at the
    // rate that level 5 had met, but becomes due once the rate is 2. A rate of zero or one that is
    // not a number gives no ad.
    const std::pair<std::string, bool> steps[] = {{"setVar,currentScene,2", false}, {"setVar,showLevelAds,true", true},
                                                  {"setVar,currentLevel,5", true},  {"setVar,currentScene,3", true},
                                                  {"setVar,currentLevel,6", false}, {"setVar,showAdRate,2", true},
                                                  {"setVar,showAdRate,0", false},   {"setVar,showAdRate,often", false}};
    for (const auto& [action, due] : steps) {
        run(action);
        EXPECT_EQ(callsOf("checkLevelAds"), due ? "showAdvertisement(,)" : "") << action;
    }
}

TEST_F(TabletAdapter, TheReadyContainerFillsTheGameVariables) {
    container.offer("showAdvertisement");
    // Answers true for any name except showBraxholm, for which it returns nothing.
    container.wrapperAPI->defineMethod("getConfigVariable", [](const Arguments& name) {
        return name.text(0) == "showBraxholm" ? Value() : Value("true");
    });
    launch();
    run("setVar,cheatsOn,true;setVar,showStartAd,true;setVar,showBraxholm,kept");
    // The container is not connected yet, so a command meant for it throws.
    EXPECT_THROW(run("externalAPICall,moreGames"), Error);
    connectContainer();
    // An answer of nothing leaves showBraxholm at the value the script had set. cheatsOn ends as
    // false although both the script and the configuration say true.
    EXPECT_EQ(Utility::replaceText("{playerName} {platform} {cheatsOn} {showGlimmerdell} {showBraxholm} "
                                   "{showLeaderboardButtons} {showQuitButtons}"),
              "Guest testing false true kept false true");
    // The start advertisement goes out before the game reports itself ready.
    EXPECT_THAT(container.takeCalls(), ElementsAre("showAdvertisement(,)", "qmGameReady()"));

    // Setting the properties is followed by a message for each, which is the game's cue to take
    // the new value into its variable.
    container.api->set("playerName", "Ada");
    container.api->set("platform", "other");
    container.send("qmProfileChanged");
    container.send("qmSetPlatform");
    EXPECT_EQ(var("playerName") + " " + var("platform"), "Ada other");
}

TEST_F(TabletAdapter, PackagesComeFromWhereTheContainerSays) {
    package("update.qmm", support::ModuleBuilder().picture("new.png", 1, 1, 0).bytes());
    container.offer("getFilePath", "update.qmm");
    startGame();
    // The picture exists only in the package written above, so finding it shows that the path from
    // getFilePath was used.
    EXPECT_TRUE(AssetLibrary::getBitmap("new.png"));
}

TEST_F(TabletAdapter, InstalledAppsUnlockRewardsAtReadinessAndOnEveryResume) {
    std::string installed = "b";
    container.offer("gamedataLogStat");
    // Captures installed by reference, so later assignments change what the next check finds.
    container.wrapperAPI->defineMethod("isPackageInstalled",
                                       [&](const Arguments& id) { return id.text(0) == installed; });
    // The empty unlock element has to be tolerated. In the second, packageName is a list in which
    // one installed package is enough: b alone unlocks the gift.
    launch({.document = R"(<unlock/><unlock><gameVar varName="gift" packageName="a,b" trackingCode="40"/></unlock>)"});
    EXPECT_EQ(var("gift"), "false");
    connectContainer();
    container.send("qmwGameResumed");
    EXPECT_EQ(var("gift"), "true");
    installed = "c";
    container.send("qmwGameResumed");
    EXPECT_EQ(var("gift"), "false");
    // Readiness and the first resume each find b and log the stat. The second resume finds neither
    // a nor b, so it sets the gift back to false and logs nothing, leaving two.
    EXPECT_THAT(container.takeCalls(), Contains("gamedataLogStat(40,,,)").Times(2));
}

TEST_F(TabletAdapter, MessagesBecomeActions) {
    startOffering({});
    for (const char* action :
         {"pauseGame", "stopMusic", "stopSounds", "resumeGame", "resumeMusic", "quitSurvival", "showMainMenu"})
        watch(action);
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"qmwGamePausing", "", "pauseGame stopMusic stopSounds"},
        {"qmwGameResumed", "", "resumeGame resumeMusic"},
        {"qmwGameQuitting", "", "stopMusic stopSounds"},
        {"qmUserPressedBackButton", "root", ""},
        {"qmUserPressedBackButton", "survival", "quitSurvival showMainMenu"},
        {"qmUserPressedBackButton", "other", "showMainMenu"}};
    for (const auto& [message, screen, actions] : cases) {
        // Both variables are set again for each case, because a back press may have changed them
        // in the case before.
        run("setVar,currentScene,5;setVar,currentMenuScreen," + screen);
        container.send(message);
        // Taking the list and leaving an empty one keeps the actions of one message out of the
        // next comparison.
        EXPECT_EQ(join(std::exchange(fired, {}), " "), actions);
        // Only the back press on an ordinary screen resets the scene. On root and survival it
        // stays at 5.
        EXPECT_EQ(var("currentScene"), screen == "other" ? "0" : "5");
    }
    // The one request comes from the back press at root, which runs no watched action. The
    // container's own qmwGameQuitting is not answered with another.
    EXPECT_THAT(container.takeCalls(), ElementsAre("qmRequestQuitGame()"));
}

TEST_F(TabletAdapter, AnAddressIsSubscribedOnceAndAnswersReachTheCaller) {
    support::LoopbackServer server;
    server.answer("/api/subscribe", {.body = R"({"error":"known"})"});
    // The server address is a build setting, so the game has to be restarted with it before it
    // starts.
    restart({.buildSettings = {{"gameDataServer", server.url()}}});
    startGame();
    watch("updateToVariable");
    // saveEmail runs twice, but the second run sends nothing: the next request the server sees, at
    // index 1, comes from takeAnswer below.
    run("setVar,userEmail,a+b@c.org;setVar,userName,A&B;externalAPICall,saveEmail;externalAPICall,saveEmail");
    waitUntil([&] { return !server.requests().empty(); });
    EXPECT_THAT(fired, SizeIs(1));
    EXPECT_EQ(var("userName") + var("userEmail"), "Thank You!Thank You!");

    std::string answer;
    // Waits for the reply and hands it over while clearing answer, as a leftover text would end
    // the next wait at once.
    const auto takeAnswer = [&] {
        GameDataAPI::subscribe("id", "e", "", "", [&](const Value& reply) { answer = toJson(reply); });
        waitUntil([&] { return !answer.empty(); });
        return std::exchange(answer, {});
    };
    EXPECT_EQ(takeAnswer(), R"({"error":"known"})");
    // Reserved characters are escaped, so the plus in the address becomes %2B and the ampersand in
    // the name %26. In the second request an empty name is left out, while an empty context keeps
    // its key.
    EXPECT_EQ(server.requests().at(0).target,
              "/api/subscribe?game_id=com.quillmere.fixture&email=a%2Bb%40c.org&name=A%26B&context=testing");
    EXPECT_EQ(server.requests().at(1).target, "/api/subscribe?game_id=id&email=e&context=");
    server.answer("/api/subscribe", {.status = 500});
    // A failed request still reaches the callback, as an object with an error text, so callers
    // need not handle silence.
    EXPECT_EQ(takeAnswer(), R"({"error":"Failed to make request"})");
}

} // namespace
} // namespace gamemodule
