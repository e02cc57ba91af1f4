/*
 * Tests the game-data and coins clients over real HTTP against a loopback server, with the replies
 * set for each call. Results are seen in three places: `outcomes`, which the noted callbacks fill,
 * the console traces and the requests that the server has kept. Both clients hold static state, so
 * the fixture restarts the app for each test. Timeouts are reached by advancing the app's clock,
 * after the request has been seen at the server.
 */
#include "runtime/xml/Json.h"
#include "support/AppTest.h"
#include "support/LoopbackServer.h"
#include "wrapper/apis/QMCoinsAPI.h"
#include "wrapper/apis/QMGameDataAPI.h"

#include <functional>
#include <map>

namespace wrapper {
namespace {

using namespace runtime;
using namespace testing;
using runtime::Value;
using Reply = support::LoopbackServer::Reply;
using Query = std::map<std::string, std::string>;

struct ServerClient : support::AppTest {
    // One server plays both services, since their calls have different names under "/api/".
    ServerClient() { restart({.buildSettings = {{"gameDataServer", server.url()}, {"coinsServer", server.url()}}}); }

    /// A callback that notes its name and its argument in `outcomes`.
    Function note(const std::string& name) {
        return [this, name](const Arguments& given) { outcomes.push_back(name + " " + toJson(given[0])); };
    }
    /// Waits until the server has had `count` requests of that call, and gives the last.
    support::LoopbackServer::Request received(const std::string& call, std::size_t count = 1) {
        waitUntil([&] { return server.requestsTo("/api/" + call).size() >= count; });
        // The index comes from the count, so a further request that has arrived meanwhile does not
        // change which one is returned.
        return server.requestsTo("/api/" + call).at(count - 1);
    }
    /// For replies that nothing should notice: a few further round trips leave them time to arrive.
    void letRepliesArrive() {
        server.answer("/api/subscribe", {"true"});
        // Each trip waits for its own callback, so `back` outlives the call that refers to it. The
        // game-data client must have been initialised.
        for (int trip = 0; trip < 3; ++trip) {
            bool back = false;
            QMGameDataAPI::subscribe("", "", [&] { back = true; });
            waitUntil([&] { return back; });
        }
    }

    support::LoopbackServer server;
    std::vector<std::string> outcomes;
};

using GameDataClient = ServerClient;

TEST_F(GameDataClient, SendsItsPairsOnceItIsInitialised) {
    EXPECT_THAT([] { QMGameDataAPI::logStat(1); }, ThrowsMessage<Error>("GameData API not initialized"));
    QMGameDataAPI::init("game", "device", "ark");

    QMGameDataAPI::logStat(8);
    const auto stat = received("logStat");
    EXPECT_EQ(stat.method, "GET");
    EXPECT_EQ(stat.query, (Query{{"game_id", "game"}, {"device", "device"}, {"context", "ark"}, {"stat", "8"}}));
    EXPECT_THAT(traces, ElementsAre("[APICall] " + server.url() + stat.target));

    // The text holds the separators of a query and a literal "%41", which must not come back as
    // "A".
    QMGameDataAPI::logStat(6, "a&b=c+d? %41#é");
    EXPECT_EQ(received("logStat", 2).query["data"], "a&b=c+d? %41#é");
    QMGameDataAPI::subscribe("a+b@c", "Ann");
    // The raw target is compared here, because a decoded query would not show that "+" was sent as
    // "%2B".
    EXPECT_THAT(received("subscribe").target, EndsWith("&email=a%2Bb%40c&name=Ann"));
}

TEST_F(GameDataClient, SortsRepliesIntoSuccessErrorAndNeither) {
    // An empty outcome means that neither callback runs. The member "error" decides by its
    // presence, so even a null one is an error, while false is a success. A failing status
    // outweighs a good body, and null or text that is not JSON is passed over in silence.
    const struct {
        Reply reply;
        std::string outcome;
    } cases[] = {
        {{R"({"ok":true})"}, R"(success {"ok":true})"},
        {{"[1]"}, "success [1]"},
        {{"false"}, "success false"},
        {{R"({"error":"x"})"}, R"(error {"error":"x"})"},
        {{R"({"error":null})"}, R"(error {"error":null})"},
        {{"true", 503}, R"(error {"error":"HTTP status 503"})"},
        {{"[1, 2, 3]", 200, Reply::Delivery::CutShort}, R"(error {"error":")"},
        {{"null"}, ""},
        {{"<html>"}, ""},
    };
    QMGameDataAPI::init("game", "device", "ark");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.body);
        outcomes.clear();
        server.answer("/api/logStat", c.reply);
        QMGameDataAPI::logStat(1, "", note("success"), note("error"));
        if (c.outcome.empty()) {
            letRepliesArrive();
            EXPECT_THAT(outcomes, IsEmpty());
        } else {
            waitUntil([&] { return !outcomes.empty(); });
            // Only the start is compared, which leaves the wording of the cut reply's error open.
            EXPECT_THAT(outcomes, ElementsAre(StartsWith(c.outcome)));
        }
    }
}

TEST_F(GameDataClient, ReportsAServerThatNeverAnswers) {
    server.answer("/api/logStat", {.delivery = Reply::Delivery::Held});
    QMGameDataAPI::init("game", "device", "ark");
    QMGameDataAPI::logStat(1, "", note("success"), note("error"));
    // The request must have reached the server before the clock moves on, so that the time passes
    // while the client waits for the reply.
    received("logStat");
    advance(60000);
    EXPECT_THAT(outcomes, ElementsAre(StartsWith("error")));
}

TEST_F(GameDataClient, StatsCarryTheComboGamesIdWhileItRuns) {
    QMGameDataAPI::init("main", "d", "ark");
    QMGameDataAPI::comboGameLoaded("one");
    // Nothing is sent without the multi-game flag, nor by an unload when no combo game has been
    // loaded.
    QMGameDataAPI::unloadComboGame();
    QMGameDataAPI::init("main", "d", "ark", true);
    QMGameDataAPI::unloadComboGame();
    EXPECT_THAT(traces, IsEmpty());

    QMGameDataAPI::comboGameLoaded("one");
    advance(5000);
    // Loading "two" while "one" still runs is traced as a bad switch, and its stat goes out under
    // the id "one".
    QMGameDataAPI::comboGameLoaded("two");
    QMGameDataAPI::logStat(8);
    // The time counts from the load of "two" and is cut to whole seconds: 2999 ms gives the "2" in
    // "two,2", although "one" was loaded 7999 ms ago. The second unload sends nothing.
    advance(2999);
    QMGameDataAPI::unloadComboGame();
    QMGameDataAPI::unloadComboGame();
    const auto stat = [](const std::string& game, const std::string& rest) {
        return EndsWith("game_id=" + game + "&device=d&context=ark&stat=" + rest);
    };
    EXPECT_THAT(traces, ElementsAre(stat("main", "31&data=one"), HasSubstr("Bad game switch"),
                                    stat("one", "31&data=two"), stat("two", "8"), stat("main", "32&data=two%2C2")));
}

struct CoinsClient : ServerClient {
    // The reply names the device "known" while the tests log in as "mine", so later requests show
    // which of them the client uses. The second currency has a number as its id, which becomes the
    // key "2".
    CoinsClient() {
        QMGameDataAPI::init("game", "device", "ark");
        server.answer("/api/loginFromDevice", {R"({"auth_hash":"SECRET","username":"Ann","device_id":"known"})"});
        server.answer("/api/balance", {R"([{"currency_id":"gold","amount":5},{"currency_id":2,"amount":7}])"});
        server.answer("/api/getInstalledApps", {R"([{"app_id":"old"}])"});
        server.answer("/api/getCurrencySchemas", {R"([{"currency":"gold","prefix":"<","suffix":">"}])"});
    }

    void logIn() {
        QMCoinsAPI::getCurrencySchemas();
        QMCoinsAPI::loginFromDevice("mine", 42);
        // The replies arrive independently, so all three parts are awaited. A test that calls this
        // must therefore leave the server with at least one usable balance entry and one usable
        // currency.
        waitUntil([&] { return account().apps && !account().balance.empty() && !account().currencies.empty(); });
    }
    static const QMCoinsAPI::Account& account() { return QMCoinsAPI::account(); }
};

TEST_F(CoinsClient, DoesNothingBeforeALoginHasSucceeded) {
    server.answer("/api/loginFromDevice", {R"({"error":"banned"})"});
    QMCoinsAPI::loginFromDevice("mine", 42);
    waitUntil([&] { return traces.back() == "[APICall] Error banned"; });

    traces.clear();
    // Without a login these calls make no request, and grantCurrency() does not even call its
    // error callback.
    QMCoinsAPI::requestBalance();
    QMCoinsAPI::getInstalledApps();
    QMCoinsAPI::grantAppInstall("app");
    QMCoinsAPI::grantCurrency("gold", 1, "", "", note("success"), note("error"));
    settle();
    EXPECT_FALSE(account().loggedIn);
    EXPECT_THAT(traces, IsEmpty());
    EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(CoinsClient, ALoginLoadsTheAccountAndKeepsItsHashOffTheConsole) {
    QMCoinsAPI::listeners() = {note("auth"), note("balance"), note("apps")};
    // Before the schemas have arrived, an amount comes back unchanged.
    EXPECT_EQ(QMCoinsAPI::formatCurrency("gold", "5"), "5");
    logIn();

    // The login sends the device alone; the game id 42 first appears in later calls such as a
    // grant.
    EXPECT_EQ(received("loginFromDevice").query, (Query{{"device", "mine"}}));
    EXPECT_EQ(received("getCurrencySchemas").target, "/api/getCurrencySchemas?");
    for (const char* call : {"balance", "getInstalledApps"})
        EXPECT_EQ(received(call).query, (Query{{"device", "known"}, {"auth", "SECRET"}}));
    // The order is left open because the balance and the apps come from separate requests.
    EXPECT_THAT(outcomes, UnorderedElementsAre("auth null", "balance null", "apps null"));
    EXPECT_EQ(account().username, "Ann");
    EXPECT_EQ(account().balance, (Value::Map{{"gold", 5}, {"2", 7}}));
    EXPECT_EQ(QMCoinsAPI::formatCurrency("gold", "5"), "<5>");

    // A failed request is traced too, so this checks that the error line does not give the hash
    // away either.
    server.answer("/api/getInstalledApps", {.status = 403});
    QMCoinsAPI::getInstalledApps();
    waitUntil([&] { return traces.back().starts_with("AppsListError: "); });
    EXPECT_THAT(traces, Each(Not(HasSubstr("SECRET"))));
}

TEST_F(CoinsClient, ATransferAnswersItsCallerAndThenReloadsTheBalance) {
    logIn();
    // The listener is set after the login, so the balance that the login loads is not noted.
    QMCoinsAPI::listeners().onBalanceChange = note("balance");
    server.answer("/api/balance", {R"([{"currency_id":"gold","amount":8}])"});
    server.answer("/api/grantCurrency", {R"({"error":null})"});
    server.answer("/api/spendCurrency", {R"({"error":"poor"})"});

    QMCoinsAPI::grantCurrency("gold", 3, "a win", "level", note("success"), note("error"));
    // Two outcomes are the callback and the reload that follows it. Waiting for both keeps the
    // next transfer's outcomes behind them.
    waitUntil([&] { return outcomes.size() == 2; });
    QMCoinsAPI::spendCurrency("gold", 99, "", "", note("success"), note("error"));
    waitUntil([&] { return outcomes.size() == 4; });

    // A null "error" counts as success here, unlike in the game-data client. A refused transfer
    // reloads the balance as well.
    EXPECT_THAT(outcomes,
                ElementsAre(R"(success {"error":null})", "balance null", R"(error {"error":"poor"})", "balance null"));
    EXPECT_THAT(received("grantCurrency").target,
                EndsWith("?device=known&auth=SECRET&currency=gold&amount=3&reason=a%20win&trigger=level&game_id=42"));
    // The reply lists gold alone and currency "2" keeps its 7, so a reload merges into the balance
    // and does not replace it.
    EXPECT_EQ(account().balance, (Value::Map{{"gold", 8}, {"2", 7}}));
}

TEST_F(CoinsClient, AnInstallGrantWaitsForTheListOfCreditedApps) {
    server.answer("/api/grantAppInstall", {R"({"apps":[{"app_id":"old"},{"app_id":"new"}],
                                               "balance":[{"currency_id":"bonus","amount":50}]})"});
    // At this moment the list of credited apps has not arrived, so both grants have to wait. Once
    // it is there, "old" is found in it and dropped, and "new" is sent.
    QMCoinsAPI::listeners().onAuth = [] {
        QMCoinsAPI::grantAppInstall("old");
        QMCoinsAPI::grantAppInstall("new");
    };
    logIn();
    waitUntil([&] { return account().balance.contains("bonus"); });
    // The grant's reply has added "new" to the credited apps, so this call makes no request.
    QMCoinsAPI::grantAppInstall("new");

    EXPECT_THAT(traces, Contains(HasSubstr("/api/grantAppInstall")).Times(1));
    EXPECT_EQ(received("grantAppInstall").query,
              (Query{{"device", "known"}, {"auth", "SECRET"}, {"app_id", "new"}, {"game_id", "42"}}));
}

TEST_F(CoinsClient, ACutOrSilentServerFailsATransferAndLeavesTheBalance) {
    logIn();
    const Value::Map before = account().balance;
    std::size_t transfers = 0;
    for (const auto delivery : {Reply::Delivery::CutShort, Reply::Delivery::Held}) {
        server.answer("/api/spendCurrency", {.body = R"({"ok":true})", .delivery = delivery});
        // An amount of 0 differs from the loaded one, so using any part of these replies would
        // show in the balance.
        server.answer("/api/balance", {.body = R"([{"currency_id":"gold","amount":0}])", .delivery = delivery});
        QMCoinsAPI::spendCurrency("gold", 5, "", "", note("success"), note("error"));
        received("spendCurrency", ++transfers);
        // A cut reply fails by itself, but a held one needs the timeout to pass before the
        // transfer fails and asks for the balance.
        if (delivery == Reply::Delivery::Held)
            advance(30001);
        // The login made the first balance request, hence the 1: the first transfer awaits the
        // second request and the next one the third.
        received("balance", 1 + transfers);
        advance(30001);
    }
    EXPECT_THAT(outcomes, ElementsAre(StartsWith("error"), HasSubstr("did not answer")));
    // The two error lines come from the balance requests, one for each kind of delivery; the
    // transfers report to their callback.
    EXPECT_THAT(traces, Contains(StartsWith("[APICall] Error ")).Times(2));
    EXPECT_EQ(account().balance, before);
}

TEST_F(CoinsClient, AReplyOfAnotherKindFailsAndLeavesTheAccountAlone) {
    logIn();
    // account() returns a reference, so a copy is needed to compare with after the calls.
    const QMCoinsAPI::Account before = account();
    QMCoinsAPI::listeners() = {note("auth"), note("balance"), note("apps")};
    const std::map<std::string, std::function<void()>> calls{
        {"loginFromDevice", [] { QMCoinsAPI::loginFromDevice("mine", 42); }},
        {"balance", [] { QMCoinsAPI::requestBalance(); }},
        {"getInstalledApps", [] { QMCoinsAPI::getInstalledApps(); }},
        {"getCurrencySchemas", [] { QMCoinsAPI::getCurrencySchemas(); }},
        {"grantAppInstall", [] { QMCoinsAPI::grantAppInstall("new"); }},
    };
    const struct {
        std::string call;
        std::string body;
        /// What the console shows of the reply. One that is not JSON, or null, is no reply at all.
        std::vector<std::string> traces;
    } cases[] = {
        {"loginFromDevice", "[]", {"[APICall] Error Unexpected reply []"}},
        {"loginFromDevice", "7", {"[APICall] Error Unexpected reply 7"}},
        {"balance", "{}", {"[APICall] Error Unexpected reply {}"}},
        {"balance", "oops", {}},
        {"getInstalledApps", R"("x")", {R"(AppsListError: Unexpected reply "x")"}},
        {"getInstalledApps", "{}", {"AppsListError: Unexpected reply {}"}},
        {"getCurrencySchemas", "7", {"[APICall] Error Unexpected reply 7"}},
        {"getCurrencySchemas", "null", {}},
        // An install grant takes a reply of any kind, and uses only the lists "apps" and "balance" of an object.
        {"grantAppInstall", "7", {"App install!"}},
        {"grantAppInstall", "{}", {"App install!"}},
        {"grantAppInstall", "[7]", {"App install!"}},
        {"grantAppInstall", R"([{"currency_id":"gold"}])", {"App install!"}},
        {"grantAppInstall", R"({"apps":1,"balance":{}})", {"App install!"}},
        {"grantAppInstall", "oops", {}},
    };
    for (const auto& [name, body, expected] : cases) {
        SCOPED_TRACE(name + " " + body);
        server.answer("/api/" + name, {body});
        traces.clear();
        calls.at(name)();
        letRepliesArrive();
        // This removes the lines that announce requests, including those of letRepliesArrive(),
        // and leaves what the reply itself caused.
        std::erase_if(traces, [](const std::string& line) { return line.starts_with("[APICall] http"); });
        EXPECT_EQ(traces, expected);
    }
    // No listener runs in any case, not even for the install grants that are accepted.
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_EQ(account().userObject, before.userObject);
    EXPECT_EQ(account().balance, before.balance);
    EXPECT_EQ(account().apps, before.apps);
    EXPECT_EQ(account().currencies, before.currencies);
}

TEST_F(CoinsClient, LogsInFromAnyObjectAndMergesTheEntriesThatHaveWhatItNeeds) {
    // A null username still allows the login and reads as an empty string.
    server.answer("/api/loginFromDevice", {R"({"auth_hash":"SECRET","username":null,"device_id":"known"})"});
    // Entries that are no object, or lack the id or the amount, are skipped without losing the
    // good one at the end.
    server.answer("/api/balance", {R"([7,{"currency_id":"gold"},{"amount":3},{"currency_id":"gold","amount":5}])"});
    // An id that is an object is passed over like a missing one.
    server.answer("/api/getInstalledApps", {R"([{"app_id":"old"},{},null,{"app_id":{}}])"});
    server.answer("/api/getCurrencySchemas", {R"([{"prefix":"$"},{"currency":"gold","prefix":"<"}])"});
    logIn();
    EXPECT_TRUE(account().loggedIn);
    EXPECT_EQ(account().username, "");
    EXPECT_EQ(received("balance").query, (Query{{"device", "known"}, {"auth", "SECRET"}}));
    EXPECT_EQ(account().balance, (Value::Map{{"gold", 5}}));
    EXPECT_EQ(account().apps, std::vector<std::string>{"old"});
    // The schema without a currency is ignored, and the missing suffix of the other adds nothing
    // after the amount.
    EXPECT_EQ(QMCoinsAPI::formatCurrency("gold", "5"), "<5");
}

} // namespace
} // namespace wrapper
