/*
 * Plays whole levels on small made-up games and checks what a player would see, hear, score or
 * have saved. A test calls play() with a RoundSetup, then drives the round with script commands,
 * taps and simulated time. It reads the outcome from the game variables, the popups and the
 * recorded actions in fired. Because time is simulated, exact seconds, points and even frames can
 * be expected. Tests that go through several setups call restart() before each further play().
 */
#include "gamemodule/engine/core/Utility.h"
#include "hiddenObject/RoundTest.h"
#include "runtime/display/input/InputRouter.h"

namespace gamemodule {
namespace {

using namespace runtime;
using namespace testing;

constexpr char LEVEL_COMPLETED[] = "externalAPICall,awardAchievement,level0completed";

using Round = RoundTest;

TEST_F(Round, ALevelStartPlacesAsksSavesAndRunsTheClock) {
    // The level asks for five pictures but has only three that can be asked for, so the count
    // falls to three instead of failing. The type with stray spaces still counts as normal. The
    // sceneText attribute holds a variable's name, so the story text becomes Once by way of tale.
    play({.level = "onEnterAction='setVar,itemsToFindPerLevel,5'",
          .vars = {"tale=Once", "scene1text=Later"},
          .items = {"type='always'", "type=' nor mal ' name='Cup'", "type='nromal'", "type='ghost'", "type=' display'",
                    "type='normal' name='Hat'"},
          .document = "<customLevelInformation><level name='room' sceneText='tale' musicAudio='waltz'/>"
                      "</customLevelInformation>"});
    EXPECT_THAT(round().scene().currentItems(), SizeIs(6));
    EXPECT_THAT(asked(), SizeIs(3));
    EXPECT_THAT(list().itemList(), SizeIs(3));
    EXPECT_EQ(Utility::replaceText("{itemsLeft} {timeDisplay} {levelGroupName} {storyText} {currentMusic}"),
              "3 3:00 Cup Once waltz");
    advance(1000);
    EXPECT_EQ(var("timeDisplay"), "2:59");

    run("showSceneNum,1,play");
    EXPECT_EQ(Utility::replaceText("{timeDisplay} {storyText} {savedLevel} {highestSceneReached} {currentMode}"),
              "3:00 Later 1 1 play");
}

TEST_F(Round, ALevelWithoutASceneIsLoggedAndStartsNothing) {
    play();
    // The game has levels 0 and 1 only. Showing the screen for level 7 logs one message, and
    // neither the resume nor the move to the next level after it may log again, start the clock or
    // save.
    run("setVar,currentLevel,7;showMenu,play;resumeGameButton;nextLevel");
    advance(3000);
    EXPECT_THAT(deviceLog, ElementsAre(HasSubstr("Level 7 has no scene")));
    EXPECT_THAT(round().scene().currentItems(), IsEmpty());
    EXPECT_EQ(vars().timeLeft, 180);
    EXPECT_EQ(vars().savedLevel, 0);
    EXPECT_THAT(fired, IsEmpty());
}

TEST_F(Round, AFindScoresOnceWhereverTheTapSlips) {
    play({.vars = {"challengeMode=true", "useRandomFoundItemSound=4"},
          .items = {"type='normal'", "type='normal' points='75'", "type='normal'"}});
    // A draw of 0.8 among the four found sounds gives number 4, as the fired action below shows.
    random->queued = {0.8};
    // Picture 0 covers x from 50 to 70, so the press lands on it and the release falls two pixels
    // outside. The find must still count.
    stage().input().pointerPressed({69, 60});
    stage().input().pointerReleased({72, 60});
    EXPECT_THAT(fired, ElementsAre("playSound,sounds/foundObject4.mp3"));
    // A found picture becomes its parent's last child, so it is drawn above the others.
    EXPECT_EQ(item(0).parent()->children().back().get(), &item(0));
    // The second tap on picture 0 must add nothing. Challenge mode doubles the points, so the
    // default 50 gives 100 and the picture's own 75 gives 150, 250 together.
    tap(item(0));
    tap(item(1));
    EXPECT_THAT(popups(), ElementsAre("+100", "+150"));
    EXPECT_EQ(vars().score, 250);
    EXPECT_EQ(vars().itemsLeft, 1);
}

TEST_F(Round, TheSixthMissCostsWhatTheModeCanTake) {
    // Each row has a setup, then the time, score and popups expected after six misses. The penalty
    // is five seconds with a running timer, 25 points without a timer, and nothing in casual mode
    // while there is a timer. The score starts at 0 and may go negative.
    const std::tuple<RoundSetup, double, double, std::vector<std::string>> cases[] = {
        {{}, 175, 0, {"-5 sec"}},
        {{.round = "useTimer='false'", .vars = {"casualMode=true"}}, 180, -25, {"-25"}},
        {{.vars = {"casualMode=true"}}, 180, 0, {}}};
    for (const auto& [setup, time, score, texts] : cases) {
        restart();
        play(setup);
        // Written after the level has started, so that the misses are judged in the mode the row
        // stands for, whatever an earlier row left behind.
        vars().casualMode = setup.vars.empty() ? "false" : "true";
        miss(6);
        EXPECT_THAT(fired, ElementsAre("playSound,sounds/missedClick.mp3"));
        EXPECT_EQ(vars().timeLeft, time);
        EXPECT_EQ(vars().score, score);
        EXPECT_EQ(popups(), texts);
    }
}

TEST_F(Round, TheClockTicksAloudWhenLowAndAPenaltyCanLoseTheLevel) {
    play();
    // This leaves 30 seconds, which is still silent. The next 26 leave 4, by which time the
    // warning has started once.
    advance(150000);
    EXPECT_THAT(sounds->started, IsEmpty());
    advance(26000);
    EXPECT_THAT(sounds->started, SizeIs(1));
    // Five misses are free and the sixth takes five of the last four seconds. The clock must stop
    // at 0:00, lose the level and silence the warning.
    miss(6);
    EXPECT_EQ(Utility::replaceText("{currentMenuName} {timeDisplay} {gameInProgress}"), "lose 0:00 false");
    EXPECT_THAT(sounds->audible(), IsEmpty());
}

TEST_F(Round, BonusRoundsAskMorePayMoreAndRunFasterUntilThePicturesRunOut) {
    play({.items = RoundSetup::normalItems(14)});
    // No bonus round is on offer yet, so this call must change nothing: the nine finds below still
    // pay 50 each, 450 in all.
    run("startBonusRound");
    find(9);
    advance(1000);
    EXPECT_EQ(Utility::replaceText("{score} {timeLeft} {showBonusRoundMessage} {roundText} {comboMult}"),
              "450 180 true ! 2");
    EXPECT_EQ(fired.back(), "playSound,sounds/roundWin1.mp3");

    run("startBonusRound");
    advance(1000);
    // The first bonus round asks for a single picture at double points, so this find takes 450 to
    // 550 and the second round follows with two pictures. The two seconds spent since the start
    // cost 14 on the clock, from 180 to 166.
    find();
    EXPECT_EQ(fired.back(), "playSound,sounds/foundObject2.mp3");
    advance(1000);
    EXPECT_EQ(Utility::replaceText("{score} {timeLeft} {showBonusRoundMessage}{roundText} {itemsLeft}"),
              "550 166 false 2! 2");

    // Nine of the 14 pictures went to the first round and one to the first bonus round. These two
    // finish the second, which leaves two for a third round that would ask for three.
    find(2);
    EXPECT_EQ(vars().itemsLeft, 2) << "three are due, but only two are left";
    find(2);
    waitForPrompt();
    // The second bonus round pays 200 a picture and the third 400. The 166 seconds left pay ten
    // points each, which is the 1660.
    EXPECT_EQ(vars().score, 550 + 2 * 200 + 2 * 400 + 1660);
}

TEST_F(Round, TheClockRunningOutInABonusRoundStillFinishesTheLevel) {
    play({.round = "itemStyle='text'", .vars = {"testMode=true", "overrideBonusFindCount=5"}});
    find();
    run("startBonusRound");
    EXPECT_EQ(vars().itemsLeft, 5);
    // Entry 4 of five sits in the second column and second row of a list 300 by 150: 4 % 3 is 1,
    // times 100, and 4 / 3 is 1, times 75.
    EXPECT_EQ(list().itemList().at(4)->x(), 100);
    EXPECT_EQ(list().itemList().at(4)->y(), 75);
    // Bonus time runs faster than real time: at five clock seconds to a real one, 36 real seconds
    // use up all 180. The warning stays silent here, and with no time left only the one find's 50
    // points remain.
    advance(36000);
    EXPECT_THAT(sounds->started, IsEmpty());
    waitForPrompt();
    EXPECT_EQ(vars().score, 50);
}

TEST_F(Round, TwentySecondsTurnIntoPointsFrameByFrame) {
    play({.vars = {"testMode=true"}});
    vars().timeLeft = 20;
    find();
    // The round is over and its points are being counted, so even nine misses neither cost
    // anything nor make a sound.
    miss(9);
    frames(7);
    // Twenty seconds are worth 200 points at ten each. 190 of them are in after seven frames and
    // the rest by the end of the 29 that follow. The level is reported as completed exactly one
    // frame later.
    EXPECT_EQ(vars().score, 50 + 190);
    frames(1 + 28);
    EXPECT_EQ(vars().score, 50 + 200);
    EXPECT_THAT(fired, SizeIs(1));
    frames();
    EXPECT_THAT(fired, ElementsAre(_, "externalAPICall,checkLevelAds", LEVEL_COMPLETED));
    EXPECT_THAT(popups(), Contains("Time's Up!"));
}

TEST_F(Round, EveryModeCanBePlayedToItsEnd) {
    const auto features = std::vector<std::string>(5, "type='feature'");
    // The scores come from twelve pictures at 50 points and a full clock worth 1800. Normal play
    // asks for nine, hence 450, while the train and findAll ask for all twelve, hence 600. Without
    // a timer the bonus rounds add one picture at 100 and two at 200. Of the five features only
    // three are placed, hence 150. Levels with nothing to find must still end.
    const std::tuple<RoundSetup, double, std::string> cases[] = {
        {{.round = "useBonus='false'"}, 450, "Time's Up!"},
        {{.level = "useBonus='false'"}, 450, "Time's Up!"},
        {{.round = "timeBonusOnly='true'"}, 450 + 1800, "Time's Up!"},
        {{.round = "useTimer='false'"}, 450 + 100 + 400 + 1800, "Good Job!"},
        {{.round = "mode='train'"}, 600, "Time's Up!"},
        {{.round = "mode='findAll'"}, 600 + 1800, "Good Job!"},
        {{.round = "mode='findAll' useBonus='false'", .items = features}, 150, "Good Job!"},
        {{.round = "mode='groupFind'", .items = {}}, 1800, "Good Job!"},
        {{.items = {}}, 1800, "Time's Up!"},
        // Last, because this choice is saved.
        {{.vars = {"casualMode=true"}}, 450, "Good Job!"}};
    for (const auto& [setup, score, words] : cases) {
        SCOPED_TRACE(setup.round + setup.level);
        restart();
        play(setup);
        vars().casualMode = setup.vars.empty() ? "false" : "true";
        // The command does nothing unless a bonus round is on offer, so it can follow every find.
        // It must run inside the loop, because it refills the asked pictures before the condition
        // is tested again.
        while (!asked().empty()) {
            find();
            run("startBonusRound");
        }
        waitForPrompt();
        EXPECT_EQ(vars().score, score);
        EXPECT_EQ(vars().itemsLeft, 0);
        EXPECT_THAT(popups(), Contains(words));
    }
}

TEST_F(Round, TheTrainShowsOnePictureThreeTimesWithAFreeHint) {
    play({.round = "mode='train'", .list = "layoutStyle='grid' itemStyle='train' drawBack='false'"});
    // The second step checks that the next picture appears in the same three forms: in colour in
    // the first third of the list, as a black shape in the second, and as its name. The full tint
    // on the scene's picture is the hint, which leaves the count at 6.
    for (int step = 1; step <= 2; ++step) {
        advance(600);
        ASSERT_THAT(asked(), SizeIs(1));
        EXPECT_EQ(asked()[0]->tint().amount, 1);
        EXPECT_EQ(pixel(50, 875), 0xFF0000);
        EXPECT_EQ(pixel(150, 875), 0x000000);
        EXPECT_THAT(visibleTexts(), ElementsAre(asked()[0]->myData.attribute("name")));
        find();
    }
    EXPECT_EQ(vars().hintsLeft, 6);
}

TEST_F(Round, GroupFindAsksEveryShownPictureByItsGroup) {
    std::vector<std::string> items(9, "type='normal' group=' fruit '");
    // Resizing keeps the nine fruit entries and appends eleven tools. The spaces around fruit must
    // be trimmed for the group names to match.
    items.resize(20, "type='always' group='tools'");
    play({.round = "mode='groupFind'", .items = items});
    EXPECT_THAT(list().itemList(), IsEmpty());
    while (!asked().empty()) {
        EXPECT_THAT(var("levelGroupName"), AllOf(AnyOf("fruit", "tools"), Eq(asked().back()->groupName)));
        EXPECT_EQ(var("waitingForNextLevel"), "false");
        find();
    }
    // Some pictures may be left out of the scene, so found and visible must agree for each. This
    // is also why the score stays below 20 finds at 50 points.
    for (std::size_t index = 0; index < items.size(); ++index)
        EXPECT_EQ(item(index).wasFound, item(index).visible());
    EXPECT_THAT(vars().score, AllOf(Gt(0), Lt(20 * 50)));
    run("startBonusRound");
    waitForPrompt();
}

TEST_F(Round, HintsAreCountedOrComeFromTheMeter) {
    play({.vars = {"useHideMode=true", "hideMode=hard"}});
    // With one hint left, the second showHint must neither play the sound nor reveal another
    // picture. The hinted picture becomes opaque while the next one keeps the hard mode's 0.6.
    run("setVar,hintsLeft,1;showHint;showHint");
    EXPECT_THAT(fired, ElementsAre("playSound,sounds/hintReveal.mp3"));
    EXPECT_EQ(vars().hintsLeft, 0);
    EXPECT_EQ(asked()[0]->alpha(), 1);
    EXPECT_EQ(asked()[1]->alpha(), 0.6);

    restart();
    play({.round = "hintMode='time'"});
    run("showHint");
    // The meter gains 100 a second, so it stands at 990 after 9.9 seconds and the second hint is
    // refused. The last 100 milliseconds fill it. The hint count stays at 6 throughout.
    advance(9900);
    run("showHint");
    EXPECT_EQ(Utility::replaceText("{hintPower} {hintAvailable} {hintsLeft}"), "990 false 6");
    advance(100);
    EXPECT_EQ(vars().hintAvailable, "true");
    run("showMenu,root;showHint");
    EXPECT_THAT(fired, SizeIs(1)) << "off the display a hint does nothing";
}

TEST_F(Round, SwitchesThatToggleVarTurnedOnCountAsOn) {
    play();
    // play() starts with the build animation disabled, so it is set to false first. Otherwise the
    // toggle would turn the switch off instead of on.
    run("setVar,disableSceneBuildAnimation,false;toggleVar,disableSceneBuildAnimation;toggleVar,testMode;"
        "toggleVar,useHideMode;setVar,hideMode,hard;showSceneNum,1,play");
    EXPECT_THAT(asked(), SizeIs(1));
    EXPECT_EQ(item(11).alpha(), 0.6) << "shown at once, and in the hide mode";
}

TEST_F(Round, TheClockWaitsForTheBuildAnimationItsActionOrAResume) {
    const auto secondsPassingIn = [&](double milliseconds) {
        const double before = vars().timeLeft;
        advance(milliseconds);
        // Rounded because a span of simulated time need not end exactly on a step of the clock.
        return std::round(before - vars().timeLeft);
    };
    play({.vars = {"disableSceneBuildAnimation=false"}});
    EXPECT_EQ(secondsPassingIn(1100), 0);
    // The pictures appear one after another: the first is fully shown while the twelfth is still
    // invisible, and the clock has not begun.
    EXPECT_EQ(item(0).alpha(), 1);
    EXPECT_EQ(item(11).alpha(), 0);
    EXPECT_EQ(secondsPassingIn(2400), 2);
    run("showMenu,play;pauseGame");
    EXPECT_EQ(secondsPassingIn(5000), 0);
    run("resumeGameButton");
    EXPECT_EQ(secondsPassingIn(1000), 1);
    run("endGame");
    EXPECT_EQ(secondsPassingIn(1000), 0);

    restart();
    play({.round = "startTime='false'"});
    EXPECT_EQ(secondsPassingIn(1000), 0);
    run("startGameTimer");
    EXPECT_EQ(secondsPassingIn(1000), 1);
}

TEST_F(Round, ALevelEndsOnceAndNoResumeCanLoseIt) {
    play();
    press('N');
    EXPECT_THAT(fired, IsEmpty());
    // One second is left when the cheat key finishes the level. If any of the commands after it
    // restarted the clock, the 1990 milliseconds would lose the level.
    run("setVar,cheatsOn,true;setVar,timeLeft,1");
    press('N');
    run("pauseGame;resumeGameButton;startGameTimer;nextLevel");
    advance(1990);
    // The prompt is not up yet, so the tap must not move on, and the find must not play a sound or
    // pay.
    tap(list());
    find();
    EXPECT_THAT(popups(list()), IsEmpty());
    advance(5000);
    EXPECT_THAT(fired, ElementsAre("externalAPICall,checkLevelAds", LEVEL_COMPLETED));
    EXPECT_EQ(vars().currentMenuName, "play");
    EXPECT_THAT(popups(list()), ElementsAre("Tap to continue"));
}

TEST_F(Round, ALevelStartClearsWhateverTheLastOneWasDoing) {
    // Each pass interrupts the previous level at another stage by starting it anew. A leftover
    // count, wait, prompt or warning would show up in the popups, score, clock or sounds checked
    // below.
    play({.round = "timeBonusOnly='true'", .vars = {"testMode=true"}});
    // During the count, the wait and the prompt; and with the clock ticking aloud.
    for (const double delay : {100, 3000, 6000, -1}) {
        if (delay > 0)
            find();
        else
            vars().timeLeft = 10;
        // This lifts both 100 and the marker -1 to 200 milliseconds, enough for the count or the
        // warning to be under way.
        advance(std::max(delay, 200.0));
        run("setVar,score,0;showMenu,play");
        EXPECT_THAT(popups(stage()), IsEmpty());
        advance(5000);
        EXPECT_FALSE(round().tapToContinue);
        EXPECT_EQ(Utility::replaceText("{score} {timeLeft}"), "0 175");
        EXPECT_THAT(sounds->audible(), IsEmpty());
    }
}

TEST_F(Round, ATapOnTheListOrTheSceneMovesOnAndTheLastWins) {
    play({.level = "useBonus='false'", .vars = {"pictureModeLocked=true", "wordModeLocked=true"}});
    run("nextLevel");
    waitForPrompt();
    // The list's last pixel, (299, 999), shows that its whole area takes the tap and not just its
    // entries.
    tap({LIST.right() - 1, LIST.bottom() - 1});
    EXPECT_EQ(Utility::replaceText("{currentLevel} {highestLevel} {displayPageNumber}"), "1 1 2");
    // The second level has no useBonus attribute, so the first level's false must not carry over
    // to it.
    EXPECT_TRUE(round().levelUseBonus);

    run("setVar,currentMode,interface_story;nextLevel");
    waitForPrompt();
    const Handle unready = ActionManager::registerAction(
        "externalAPICall", [](const ActionArguments&) { throw Error("The container is not ready"); });
    // On the last level a tap on the bare scene wins the game. The failing host command must
    // surface as one uncaught error without keeping the won menu or the unlocking of picture mode
    // from happening.
    miss();
    EXPECT_EQ(fired.back(), "externalAPICall,naturalWin");
    EXPECT_THAT(takeUncaughtErrors(), SizeIs(1));
    EXPECT_EQ(Utility::replaceText("{currentMenuName} {gameInProgress} {pictureModeLocked} {wordModeLocked}"),
              "won false false true");
}

TEST_F(Round, ALevelsOwnCompleteActionReplacesTheMoveToTheNext) {
    play({.level = "onCompleteAction='showMenu,root'"});
    run("nextLevel");
    waitForPrompt();
    miss();
    EXPECT_EQ(Utility::replaceText("{currentMenuName} {currentLevel}"), "root 0");
}

TEST_F(Round, AZoomedSceneFillsJustItsAreaAndKeepsTheTapToleranceOnScreen) {
    play({.vars = {"useZoom=true"}, .items = RoundSetup::normalItems(2)});
    const auto shown = [] { return item(0).parent()->boundsIn(round()); };
    InputRouter& input = stage().input();

    // The zoom stops at 2 although 5 is asked for, and it works about the centre of the scene, not
    // the pinched spot: 300 - 2 * 300 is -300 and 410 - 2 * 410 is -410.
    input.pinched(BARE_SPOT, 5);
    EXPECT_EQ(shown(), (Rect{-300, -410, 1200, 1640}));
    // Panning stops at the scene's edge, so no gap opens at the top or left. The two pixels show
    // that the enlarged wall is cut off at height 820 and does not cover what lies below.
    input.panned(BARE_SPOT, {900, 900});
    EXPECT_EQ(shown(), (Rect{0, 0, 1200, 1640}));
    EXPECT_EQ(pixel(500, 819), 0x0000FF);
    EXPECT_EQ(pixel(500, 820), 0xFFFFFF);

    // At double size picture 0 reaches from 100 to 140 on screen. The reach of 30 ends at 170, so
    // it must not double with the zoom.
    tap({171, 120});
    EXPECT_FALSE(item(0).wasFound);
    tap({170, 120});
    EXPECT_TRUE(item(0).wasFound);

    input.panned(BARE_SPOT, {-5000, -5000});
    EXPECT_EQ(shown(), (Rect{-600, -820, 1200, 1640}));
    input.pinched(BARE_SPOT, 0.1);
    EXPECT_EQ(shown(), (Rect{0, 0, 600, 820}));
}

} // namespace
} // namespace gamemodule
