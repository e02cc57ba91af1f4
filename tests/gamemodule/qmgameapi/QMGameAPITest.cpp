/*
 * Checks the handshake between a game and its container, and what passes between them afterwards.
 * The game side is reached through static calls after create(), while the container gets the class
 * object from connect() and records the calls made to it. Traffic flows both ways: API calls turn
 * up in takeCalls(), and messages sent by the container reach listeners as events. Calls made
 * before create() or before the handshake fail with distinct errors.
 */
#include "gamemodule/qmgameapi/QMGameAPI.h"

#include "EngineTest.h"
#include "gamemodule/qmgameapi/CoinsAPI.h"
#include "gamemodule/qmgameapi/InsightsAPI.h"
#include "gamemodule/qmgameapi/events/QMGameEvent.h"

namespace gamemodule {
namespace {

using namespace runtime;
using namespace testing;
using runtime::Value;

class GameAPI : public EngineTest {
public:
    QMGameAPI& create() { return QMGameAPI::create(&stage(), "game.id"); }
    void connect() { container.connect(QMGameAPI::makeClassObject()); }

    // Goes through the handshake with the game first, then empties the call log so that a test
    // sees only its own calls. create() has to come first, because the API refuses work without an
    // instance.
    QMGameAPI& makeReady() {
        QMGameAPI& api = create();
        QMGameAPI::gameReady();
        connect();
        container.takeCalls();
        return api;
    }

    // Each call builds a new Function, so a listener can be removed only with the very object that
    // was added.
    Function note() {
        return [this](const Arguments& event) { fired.push_back(event.text(0)); };
    }
};

TEST_F(GameAPI, WhicheverSideComesSecondCompletesTheHandshake) {
    for (const bool gameFirst : {true, false}) {
        // A second create() on a live API throws, so each order needs a fresh start.
        restart();
        create();
        QMGameAPI::addEventListener(QMGameEvent::CONTAINER_READY, [] { QMGameAPI::log("heard"); });
        QMGameAPI::addEventListener(QMGameEvent::SETTING_PLATFORM, [] { QMGameAPI::log(*QMGameAPI::platform()); });
        if (gameFirst)
            QMGameAPI::gameReady();
        connect();
        // With the game first, both of these calls are repeats; otherwise the first one completes
        // the handshake. Either way qmGameReady() is expected once.
        QMGameAPI::gameReady();
        QMGameAPI::gameReady();

        std::vector<std::string> expected{"qmLog(heard)", "qmGameReady()"};
        if (gameFirst)
            expected.emplace_back("qmLog(testing)");
        EXPECT_EQ(container.takeCalls(), expected);
        EXPECT_EQ(container.lastGameId, "game.id");
    }
}

TEST_F(GameAPI, CallsOutOfTurnFail) {
    const auto failsWith = [](const char* text) { return ThrowsMessage<Error>(StartsWith(text)); };
    const auto api = QMGameAPI::makeClassObject();
    EXPECT_TRUE(api->get("config").isNothing());
    EXPECT_THAT([] { QMGameAPI::log("x"); }, failsWith("QMGameAPI Not initialized;"));
    EXPECT_THAT([] { QMGameAPI::hideScoreboard(); }, failsWith("QMGameAPI Not initialized;"));
    EXPECT_THAT([] { QMGameAPI(nullptr, "id"); }, failsWith("Initialize QMGameAPI with"));

    create();
    // Between creation and readiness, platform reads as a placeholder text, not as nothing.
    EXPECT_EQ(api->get("platform"), Value("willBeSetAfterAPIReadyEvent"));
    EXPECT_THAT([&] { create(); }, failsWith("QMGameAPI Already Initialized."));
    EXPECT_THAT([] { QMGameAPI::log("x"); }, failsWith("API not ready;"));
    // This query answers false before readiness, where log() throws.
    EXPECT_FALSE(QMGameAPI::usingGameServices());
}

TEST_F(GameAPI, OnlyKnownMessagesRaiseEventsAndOnlyUntilTheListenerGoes) {
    QMGameAPI& api = makeReady();
    const Function listener = note();
    // MORE_GAMES_SHOWING is registered twice with the same listener, yet is expected only once in
    // fired.
    for (const char* type :
         {QMGameEvent::MORE_GAMES_SHOWING, QMGameEvent::MORE_GAMES_SHOWING, QMGameEvent::MORE_GAMES_DISMISSED,
          QMGameEvent::GAME_PAUSING, QMGameEvent::GAME_RESUMED, QMGameEvent::SCORE_SUBMIT_SUCCESS})
        QMGameAPI::addEventListener(type, listener);
    api.removeEventListener(QMGameEvent::GAME_PAUSING, listener);
    api.removeSuperListener(QMGameEvent::GAME_RESUMED, listener);
    // This removes nothing, as note() returns a different Function from listener, so the dismissal
    // is still heard.
    api.removeEventListener(QMGameEvent::MORE_GAMES_DISMISSED, note());
    for (const char* message :
         {"qmwMoreGamesShowing", "qmwMoreGamesDismissed", "qmwGamePausing", "qmwGameResumed", "qmScoreSubmitSuccess"})
        container.send(message);

    // Disposal drops the listeners and frees the place for a new instance, so the create() below
    // does not throw and the old listener stays silent.
    container.api->call("__dispose");
    container.send("qmwMoreGamesShowing");
    create();
    container.send("qmwMoreGamesShowing");
    EXPECT_THAT(fired, ElementsAre("qmwMoreGamesShowing", "qmwMoreGamesDismissed"));
}

TEST_F(GameAPI, AMissingMethodIsSilentAndAFailingOneIsReported) {
    makeReady();
    container.offer("coinsGetUsername", "Ada");
    // Defined directly and not through offer(), so the call itself is not recorded and only the
    // report of its failure is.
    container.wrapperAPI->defineMethod("hasAchievement", []() -> bool { throw Error("broken", ErrorId::NotFound); });
    EXPECT_EQ(QMGameAPI::coins().username(), "Ada");
    // The right side runs only when the left is false, so both absent methods are tried. Neither
    // leaves an entry in the call log.
    EXPECT_FALSE(QMGameAPI::insights().isABLoaded("test") || QMGameAPI::insights().getABVariable("test", "name"));
    EXPECT_FALSE(QMGameAPI::hasAchievement("first"));
    EXPECT_THAT(
        container.takeCalls(),
        ElementsAre("coinsGetUsername()", "qmLog(failed api call of:hasAchievement message:broken error id:4)"));
    // The failure report carries this text in place of the game id.
    EXPECT_EQ(container.lastGameId, "failed");
}

TEST_F(GameAPI, AStatNeedsAKnownType) {
    const QMGameAPI& api = makeReady();
    // Without further arguments a stat goes out with true and the type max, as the first expected
    // call shows. An unknown type throws before anything reaches the container.
    api.submitStat("best", 3);
    api.submitStat("last", 4, false, QMGameAPI::STAT_TYPE_REPLACE);
    EXPECT_THROW(api.submitStat("sum", 5, true, "add"), Error);
    EXPECT_THAT(container.takeCalls(),
                ElementsAre("qmReceiveStat(best,3,true,max)", "qmReceiveStat(last,4,false,replace)"));
}

} // namespace
} // namespace gamemodule
