/*
 * Checks the engine's links to the world around it: the adapters behind ExternalAPIManager, page
 * scripts, and the extensions for analytics and play counts. A command goes to both adapters,
 * while a question goes from one to the next until an adapter gives something other than its
 * marker for declining. Extensions are installed before the game is prepared or launched, and
 * their recorded calls are then compared in order.
 */
#include "EngineTest.h"
#include "gamemodule/engine/externalAPIs/ExternalAPIManager.h"
#include "gamemodule/engine/externalAPIs/PageScripts.h"
#include "gamemodule/engine/externalAPIs/PlayCountTracker.h"
#include "gamemodule/engine/externalAPIs/StatsManager.h"

namespace gamemodule {
namespace {

using namespace runtime;
using namespace testing;

// Notes each command as `command|argument|further`, with the further arguments joined by `+`.
// Questions are answered from the fields, which decline until a test sets them.
struct Adapter : ExternalAPIBase {
    void doAction(const std::string& command, const std::string& argument, const ActionArguments& further) override {
        commands.push_back(command + "|" + argument + "|" + join(further, "+"));
    }
    double random() override { return number; }
    std::string resolveUpdatePath(const std::string&) override { return path; }
    std::string translateText(const std::string&) override { return translation; }

    std::vector<std::string> commands;
    double number = NO_NUMBER;
    std::string path = NO_PATH;
    std::string translation = NO_TRANSLATION;
};

class Bridge : public EngineTest {
public:
    ExternalAPIManager& makeBridge() {
        prepare();
        ExternalAPIManager& bridge = ExternalAPIManager::create();
        // The order of adding is the order of asking, so an answer from `first` hides the one from
        // `second`.
        bridge.addAPI(first);
        bridge.addAPI(second);
        return bridge;
    }

    std::shared_ptr<Adapter> first = std::make_shared<Adapter>();
    std::shared_ptr<Adapter> second = std::make_shared<Adapter>();
};

TEST_F(Bridge, CommandsAndTheProgressDocumentReachEveryAdapter) {
    makeBridge();
    // Both spellings of the action work. An argument that is left out arrives as `undefined`, one
    // that is empty as an empty text. With totalScenes at 2 the document lists scenes 0 and 1, and
    // a scene without a score gets 0.
    run("externalAPICall,ad;ExternalAPICall,move,,2,3;setVar,totalScenes,2;setVar,scene1score,5");
    GameState::saveProgress();
    EXPECT_THAT(first->commands,
                ElementsAre("ad|undefined|", "move||2+3",
                            R"(saveGame|<saveGame highestSceneReached="0" scene0score="0" scene1score="5"/>|)"));
    EXPECT_EQ(second->commands, first->commands);
}

TEST_F(Bridge, TheFirstAdapterThatDoesNotDeclineAnswers) {
    const ExternalAPIManager& bridge = makeBridge();
    const auto answers = [&] {
        return bridge.translateText("text") + "|" + bridge.resolveUpdatePath("path") + "|" + toText(bridge.random());
    };
    // With both adapters declining, the text and the path come back unchanged and the number is
    // the next random one.
    random->queued = {0.5};
    EXPECT_EQ(answers(), "text|path|0.5");
    std::tie(second->translation, second->path, second->number) = std::tuple("two", "two", 2);
    EXPECT_EQ(answers(), "two|two|2");
    // An empty path and a 0 are answers too, so they win over those of the second adapter.
    std::tie(first->translation, first->path, first->number) = std::tuple("one", "", 0);
    EXPECT_EQ(answers(), "one||0");
}

TEST_F(Bridge, APageScriptTakesAtMostThreeArguments) {
    auto& page = installExtension(PageScripts::ID);
    makeBridge();
    // The call of `four` has one argument too many and does not reach the page at all, not even
    // shortened.
    run("externalInterfaceCall,none;ExternalInterfaceCall,three,1,2,3;externalInterfaceCall,four,1,2,3,4");
    EXPECT_THAT(page.takeCalls(), ElementsAre("none()", "three(1,2,3)"));
}

TEST_F(Bridge, TrackingRecordsMenusLinksAndStats) {
    auto& analytics = installExtension(PortalAnalytics::ID);
    auto& counter = installExtension(PlayCountTracker::ID);
    // With an empty gameid the view is sent with gameNumber and id, so the guid `no` must not
    // appear. In the next test gameid is set, and it is sent together with guid.
    launch({.config = R"(<analyticsTracking enabled="true" gameid="" guid="no" gameNumber="12" id="id" apiKey="key"/>
                         <playCounter enabled="true" id="abc"/>)",
            .url = "http://a.org/g"});
    // A stat without a group is filed under `default`. A link with a label is recorded under that
    // label, with the placeholder in its address filled.
    run("recordStat,hit;recordStat,hit,group;openURL,http://x/{gameName},logo");
    // A refused link is recorded under a.org, the host of the game's own address, and not under
    // the host of the link.
    refuseLinks = true;
    run("openURL,http://y");
    StatsManager::REFERENCE()->startGame();

    EXPECT_THAT(analytics.takeCalls(),
                ElementsAre("view(12,id,key,http://a.org/g)", "customMetric(preloader,menuScreens)",
                            "customMetric(hit,default)", "customMetric(hit,group)",
                            "customMetric(logo,http://x/fixture)", "customMetric(a.org,Blocked Links)", "play()"));
    EXPECT_THAT(counter.takeCalls(), ElementsAre("track(abc,http://a.org/g)"));
}

TEST_F(Bridge, WithoutTrackingLinksOpenAndNothingIsRecorded) {
    auto& analytics = installExtension(PortalAnalytics::ID);
    launch({.config = R"(<analyticsTracking enabled="false" gameid="3" guid="guid" apiKey="key" id="no"/>)"});
    run("recordStat,hit;openURL,http://x");
    EXPECT_THAT(openedLinks, ElementsAre("http://x"));
    EXPECT_THAT(analytics.takeCalls(), IsEmpty());

    // The view goes out although the config has tracking off: the setting keeps the launch from
    // starting a session, but does not silence this call.
    StatsManager::REFERENCE()->startSession();
    EXPECT_THAT(analytics.takeCalls(), ElementsAre("view(3,guid,key,app:/game.qmm)"));
}

} // namespace
} // namespace gamemodule
