/*
 * Checks the engine's action strings and the text and arithmetic helpers. Semicolons split a
 * string into actions and commas split an action into its name and arguments, while words in
 * braces are filled from GameState. The fixture prepares just the documents and the variables,
 * with no preloader on the stage. Results are read from `fired`, from game variables or from what
 * a test's own handlers have noted.
 */
#include "EngineTest.h"
#include "gamemodule/engine/core/Utility.h"
#include "runtime/display/Shape.h"
#include "runtime/xml/Json.h"
#include "support/LoopbackServer.h"

#include <cmath>

namespace gamemodule {
namespace {

using namespace runtime;
using namespace testing;
using runtime::Value;

class Actions : public EngineTest {
public:
    Actions() { prepare(); }
};

TEST_F(Actions, SplitWithoutTrimmingAndFillEachPieceWhenItsTurnComes) {
    watch("show");
    GameState::set("pair", "a,b");
    GameState::set("list", "a;show");
    // {target} already sees the `won` that the first action has set. The space after `;;` belongs
    // to the name that follows, so ` show` is not the watched action. {list} is filled after the
    // split at semicolons, so the one in its value starts no second action.
    run("setVar,target,won;show,{target};; show,blank;show,,{pair},;show,{list};");
    EXPECT_THAT(fired, ElementsAre("show,won", "show,,a,b,", "show,a;show"));
}

TEST_F(Actions, AWrongArgumentCountEndsTheString) {
    watch("after");
    std::vector<std::string> calls;
    const Handle handle =
        ActionManager::registerAction("link", [&](const std::string& url, const OptionalArgument& source) {
            calls.push_back(url + source.value_or("-"));
        });
    // A trailing comma gives an empty second argument, not a missing one: `link,a` yields `a-`,
    // but `link,a,` yields `a`.
    run("link,a;link,a,;link,a,b");
    EXPECT_THAT(calls, ElementsAre("a-", "a", "ab"));

    // The trailing comma makes `link,a,b,` a call with three arguments. The error leaves the
    // string before `after` has its turn, and the faulty action itself does nothing, so x stays
    // unset.
    for (const std::string wrong : {"link", "link,a,b,", "setVar,x", "setVar,x,1,2", "toggleVar"})
        EXPECT_THAT([&] { run(wrong + ";after"); }, Throws<Error>(Property(&Error::id, ErrorId::ArgumentCount)))
            << wrong;
    EXPECT_THAT(fired, IsEmpty());
    EXPECT_EQ(var("x"), "null");
}

TEST_F(Actions, OnlyNamesThatWereNeverRegisteredReachTheDefault) {
    watch(ActionManager::DEFAULT);
    int calls = 0;
    const ActionHandler count = [&] { ++calls; };
    const Handle first = ActionManager::registerAction("count", count);
    const Handle second = ActionManager::registerAction("count", count);
    // The handler stands twice under one name, and an unregister takes away one of the two. The
    // calls grow by 2, then by 1, then by 0. The last run finds no handler, yet the default does
    // not hear of it, because the name was registered once.
    for (const int expected : {2, 3, 3}) {
        run("count");
        EXPECT_EQ(calls, expected);
        ActionManager::unregister("count", count);
    }
    // Unregistering a name that was never registered does not make it known: `other` still goes to
    // the default, which gets the name as its first argument.
    ActionManager::unregister("other", count);
    run("other,{score},2");
    EXPECT_THAT(fired, ElementsAre("DEFAULT,other,NaN,2"));
}

TEST_F(Actions, HandlersMayComeAndGoDuringTheirAction) {
    std::string order;
    Handle first, second, late;
    first = ActionManager::registerAction("go", [&] {
        first.cancel();
        second.cancel();
        late = ActionManager::registerAction("go", [&] { order += "late "; });
        order += "first ";
    });
    second = ActionManager::registerAction("go", [&] { order += "second "; });
    const Handle third = ActionManager::registerAction("go", [&] { order += "third "; });
    // In the first `go`, the first handler cancels the second before its turn, so it is skipped,
    // and `late` has to wait for the next firing. The second `go` then runs third and late, in the
    // order of their registration.
    run("go;go");
    EXPECT_EQ(order, "first third third late ");
}

TEST_F(Actions, ARingOfActionsEndsInAnError) {
    // The error has to end the recursion and leave the manager usable, which the setVar after it
    // proves.
    const Handle ring = ActionManager::registerAction("ring", [] { ActionManager::doAction("ring"); });
    EXPECT_THROW(run("ring"), Error);
    run("setVar,alive,yes");
    EXPECT_EQ(var("alive"), "yes");
}

TEST_F(Actions, TheReportIsPostedAndItsAnswerShown) {
    support::LoopbackServer server;
    server.answer("/tools/documentor.php", {.body = "http://docs/page"});
    // The server's address is known only once it exists, so the app restarts with it as a setting
    // and the game is prepared again.
    restart({.buildSettings = {{"developerToolsServer", server.url()}}});
    prepare();
    watch("showMenu");
    ActionManager::generateReport();
    waitUntil([&] { return !fired.empty(); });

    EXPECT_THAT(fired, ElementsAre("showMenu,actionManagerDocumentation"));
    EXPECT_EQ(var("actionManagerDocumentationUrl"), "http://docs/page");
    const Value report = parseJson(server.requests().at(0).body);
    EXPECT_EQ(report.map().size(), 24u);
    EXPECT_EQ(toJson(report["setVar"]),
              R"({"arguments":["name:String","value:String"],)"
              R"("description":"Set a variable on the GameState.","targets":["GameState.setVar"]})");
    EXPECT_THAT(report["_log"].toText(),
                AllOf(HasSubstr("Registrations ------------\nsetVar:\n\tgamemodule/engine/GameState.cpp on line "),
                      EndsWith("\n\n" + std::string(62, '-') + "\n\n\n</pre>")));
}

using Utilities = Actions;

TEST_F(Utilities, PlaceholdersAreFilledLiterallyAndWithinValues) {
    GameState::set("a", "<{b}>");
    GameState::set("b", "$&");
    GameState::set("half", 0.5);
    // `$&` means the whole match in ECMAScript replacement strings, but has to come through here
    // as plain text. The value of a holds a placeholder of its own, so {a}{half} becomes <$&>0.5.
    // The space in `{ b}` makes it another, unset name. `}{b}` stays as it is, although it
    // contains a complete placeholder.
    const std::pair<std::string, std::string> cases[] = {{"{a}{half}", "<$&>0.5"},  {"{unset}{}{ b}", "nullnullnull"},
                                                         {"{allowResize}", "true"}, {"only {", "only {"},
                                                         {"only }", "only }"},      {"}{b}", "}{b}"}};
    for (const auto& [text, filled] : cases)
        EXPECT_EQ(Utility::replaceText(text), filled);
}

TEST_F(Utilities, FillingEndsForValuesThatLeadBackToThemselves) {
    // The first value leads back to itself at the same size, the second doubles and the third
    // grows by 100000 characters with each filling. Ten fillings of the third would already break
    // the limit.
    for (const std::string& value : {std::string("{a}"), std::string("{a}{a}"), "{a}" + std::string(100000, 'x')}) {
        GameState::set("a", value);
        EXPECT_LT(Utility::replaceText("{a}").size(), 1'000'000u);
    }
}

TEST_F(Utilities, ArithmeticHasItsOwnOperatorOrder) {
    GameState::set("top", -4);
    // Minus binds tightest, then plus, then times, then the division: 2*3+4 is 2*(3+4) = 14, and
    // 10/2*5 is 10/(2*5) = 1. Repeated minus or division groups from the right, so 8-2-1 is
    // 8-(2-1) = 7. An absent operand counts as 0, which makes `5-` 5 and `*3` 0. `1e-3` is cut at
    // its minus, and `1e` is no number.
    const std::pair<std::string, double> cases[] = {{"8-2-1", 7},      {"8/4/2", 4},     {"10/2*5", 1},
                                                    {"2*3+4", 14},     {"6-2+1", 5},     {"2*-3", -6},
                                                    {"", 0},           {" 7 ", 7},       {"0x10+1", 17},
                                                    {"1e3", 1000},     {"5-", 5},        {"*3", 0},
                                                    {"1/0", INFINITY}, {"{top}+20", 16}, {"1e-3", NAN},
                                                    {"(1)", NAN},      {"{unset}", NAN}, {std::string(100000, '-'), 0}};
    for (const auto& [text, value] : cases)
        EXPECT_THAT(Utility::calculateValue(text), NanSensitiveDoubleEq(value)) << text.substr(0, 20);
}

TEST_F(Utilities, AHitAreaCoversWholeSolidGrainsBelowTheTopRow) {
    // Grains are 3 by 3 pixels. Ten pixels hold three whole ones, so the width is 9, and without
    // the top row of grains the area starts at 3 and is 6 high.
    EXPECT_EQ(Utility::CreateHitArea(*Picture::create(10, 10, false))->contentBounds(), (Rect{0, 3, 9, 6}));

    const auto picture = Picture::create(9, 9);
    // Alpha 0x80 counts as solid and takes in the whole grain from 3,6 to 5,8. Alpha 0x7F falls
    // just short, so the grain at 0,3 stays out.
    picture->setPixel(5, 8, 0x80000000);
    picture->setPixel(0, 3, 0x7F000000);
    EXPECT_EQ(Utility::CreateHitArea(*picture)->contentBounds(), (Rect{3, 6, 3, 3}));
}

} // namespace
} // namespace gamemodule
