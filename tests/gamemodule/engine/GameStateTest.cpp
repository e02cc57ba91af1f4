/*
 * Checks how game variables convert what is written to them, toggle, load from the document and
 * survive a restart. Tests write through GameState::set or through action strings given to run,
 * and read back through GameState::get, var or the typed fields in vars. In the save tests,
 * restart() begins a new session over the same local store, so what a later session finds there
 * was put in by saveProgress or by a pausing message.
 */
#include "EngineTest.h"
#include "runtime/storage/LocalStore.h"

#include <cmath>

namespace gamemodule {
namespace {

using namespace runtime;

using GameVariablesTest = EngineTest;

TEST_F(GameVariablesTest, ATypedFieldConvertsWhatIsWritten) {
    prepare();
    struct Case {
        const char* name;
        Value written;
        Value held;
    };
    // Text is trimmed and may be hexadecimal, so " 0x10 " gives 16. -2.9 is cut toward zero, and
    // 4294967297, which is 2^32 + 1, wraps to 1. A flag is true for text that is not empty, hence
    // true for "false". A name without a typed field keeps text as text and numbers as numbers.
    const Case cases[] = {{"score", " 0x10 ", 16},
                          {"score", "", 0},
                          {"score", true, 1},
                          {"timeAllowed", "-2.9", -2},
                          {"timeAllowed", "4294967297", 1},
                          {"timeAllowed", "soon", 0},
                          {"mobileApp", "false", true},
                          {"mobileApp", "", false},
                          {"mobileApp", NAN, false},
                          {"musicVolume", 0.25, "0.25"},
                          {"musicVolume", Value(), Value()},
                          {"anyOther", "5", "5"},
                          {"anyOther", 5, 5}};
    for (const auto& [name, written, held] : cases) {
        GameState::set(name, written);
        EXPECT_EQ(GameState::get(name), held) << name << " = " << written.toText();
    }
    // The result is NaN, which does not equal itself, so it cannot be a row of the table above.
    run("setVar,score,many");
    EXPECT_TRUE(std::isnan(GameState::vars().score));
}

TEST_F(GameVariablesTest, TogglingStoresAFlagInTheVariablesOwnKind) {
    prepare();
    GameState::set("one", " 1.0");
    GameState::set("two", 2);
    // musicOn stays text and fontScale stays a number, while the others become booleans. The text
    // " 1.0" counts as on and first turns false; 2 does not, so it first turns true.
    const std::tuple<std::string, Value, Value> cases[] = {{"musicOn", "false", "true"},
                                                           {"fontScale", 0, 1},
                                                           {"unset", true, false},
                                                           {"one", false, true},
                                                           {"two", true, false}};
    for (const auto& [name, once, twice] : cases) {
        run("toggleVar," + name);
        EXPECT_EQ(GameState::get(name), once) << name;
        run("toggleVar," + name);
        EXPECT_EQ(GameState::get(name), twice) << name;
    }
}

TEST_F(GameVariablesTest, DocumentsSetOnlyGameVarEntriesAndTheLastOneWins) {
    // The misspelt gaveVar element must be skipped, and the second gameVars block is still read,
    // so "a" ends as 2.
    launch(
        {.document = R"(<gameVars><gameVar varName="a" varValue="1"/><gaveVar varName="showLevelAds" varValue="true"/>
                           </gameVars>
                           <gameVars><gameVar varName="a" varValue="2"/><gameVar varName="mobileApp" varValue=""/></gameVars>)"});
    EXPECT_EQ(GameState::get("a"), Value("2"));
    EXPECT_EQ(var("showLevelAds"), "false");
    EXPECT_TRUE(GameState::vars().mobileApp);
}

using SaveSlot = EngineTest;

TEST_F(SaveSlot, KeepsProgressUnderTheGameNamesFirstWord) {
    const GameSetup setup{.config = R"(<gameName name="two words"/>)"};
    prepare(setup);
    run("setVar,currentLevel,4;setVar,hintsLeft,2;setVar,currentMode,story;setVar,casualMode,true;setVar,score,99;"
        "setVar,totalScenes,2;setVar,scene1score,50;setVar,scene2score,60");
    GameState::saveProgress();

    restart();
    prepare(setup);
    EXPECT_EQ(LocalStore::open("saveStatetwo")->data().size(), 17u + 2);
    // The level and the hints come back under savedLevel and savedHints, while currentLevel itself
    // starts at 0 again. The 60 of scene2score is not restored.
    const std::pair<const char*, Value> restored[] = {
        {"savedLevel", 4},        {"savedHints", 2},      {"currentLevel", 0},
        {"currentMode", "story"}, {"casualMode", "true"}, {"scene1score", "50"},
        {"scene2score", 0},       {"scene99score", 0},    {"scene100score", Value()}};
    for (const auto& [name, value] : restored)
        EXPECT_EQ(GameState::get(name), value) << name;
    EXPECT_EQ(var("score"), "NaN");
}

TEST_F(SaveSlot, SavedValuesWinOverTheConfigAndSurviveAPauseBeforeAnyLevel) {
    const GameSetup setup{.document = R"(<gameVars><gameVar varName="wordModeLocked" varValue="true"/>
                                                   <gameVar varName="hintsLeft" varValue="3"/></gameVars>)"};
    startGame(setup);
    EXPECT_EQ(var("wordModeLocked"), "true");
    run("setVar,currentLevel,7;setVar,wordModeLocked,false");
    GameState::saveProgress();
    // No saveProgress follows this change, so the pause message has to store the 1.
    run("setVar,hintsLeft,1");
    container.send("qmwGamePausing");

    restart();
    // This session pauses before a level was played. Storing its fresh variables would wipe out
    // level 7 and the single hint.
    launch(setup);
    connectContainer();
    container.send("qmwGamePausing");

    restart();
    startGame(setup);
    run("toggleCasualMode");
    container.send("qmwGamePausing");

    restart();
    startGame(setup);
    EXPECT_EQ(var("savedLevel"), "7");
    EXPECT_EQ(var("savedHints"), "1");
    EXPECT_EQ(var("wordModeLocked"), "false");
    EXPECT_EQ(var("casualMode"), "true");
}

} // namespace
} // namespace gamemodule
