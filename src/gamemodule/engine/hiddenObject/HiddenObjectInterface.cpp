/*
 * Plays a level from its start to the tap that leaves it. receiveData clears the old level, builds
 * the scene and asks for the first round. Taps pass through mouseClick to itemFound, and the last
 * find of a round lets allItemsFound choose what follows: another group, a train step, a bonus
 * round, the payout of the time or the end. One timer drives the clock, the animations and the
 * hint meter, while another delays the closing prompt. The state of the level is kept in level_,
 * and its phase decides whether taps count and whether the clock may start.
 */
#include "gamemodule/engine/hiddenObject/HiddenObjectInterface.h"

#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/SceneTextEffect.h"
#include "gamemodule/engine/assets/AssetLibrary.h"
#include "gamemodule/engine/core/ActionManager.h"
#include "gamemodule/engine/core/SoundManager.h"
#include "gamemodule/engine/hiddenObject/HiddenObjectFindTheseDisplay.h"
#include "gamemodule/engine/hiddenObject/HintSupply.h"
#include "gamemodule/engine/hiddenObject/LevelProgress.h"
#include "gamemodule/engine/hiddenObject/SceneView.h"
#include "gamemodule/engine/hiddenObject/rules/LevelClock.h"
#include "gamemodule/engine/playerUnique/GameData.h"
#include "runtime/core/Random.h"
#include "runtime/core/time/Scheduler.h"
#include "runtime/display/Stage.h"
#include "runtime/display/input/KeyEvent.h"
#include "runtime/display/input/PointerEvent.h"
#include "runtime/system/Application.h"
#include "runtime/system/Log.h"

#include <algorithm>

namespace gamemodule {

using namespace runtime;

namespace {

// The time between the closing text and the prompt to go on.
constexpr double PROMPT_DELAY_MILLISECONDS = 2000;
/// The count ends when its counter, which starts at 1 and runs once the time is paid out, has reached this.
constexpr int LAST_COUNT_FRAME = 30;
constexpr int FIND_SOUNDS = 10;
/// The list shows a picture of the train mode as itself, as its shape and as its word.
constexpr int TRAIN_ENTRIES = 3;
constexpr int DEVELOPER_KEY = 'N';

GameVariables& vars() {
    return GameState::vars();
}

bool casualMode() {
    return vars().casualMode == "true";
}

void playSound(const std::string& name) {
    ActionManager::doAction("playSound,sounds/" + name + ".mp3");
}

// Without a random choice the bonus round number picks the sound, capped at FIND_SOUNDS: number 12
// plays foundObject10.
void playFindSound(int bonusRoundNumber) {
    const int choices = GameState::get("useRandomFoundItemSound").toInt();
    const std::size_t number = choices > 0 ? 1 + randomIndex(choices) : std::min(bonusRoundNumber, FIND_SOUNDS);
    playSound("foundObject" + std::to_string(number));
}

// An empty level matches no scene, not even one without a name. The result is then an empty
// element, which receiveData tests for.
XmlElement findScene(const std::vector<XmlElement>& scenes, const XmlElement& level) {
    const auto found = std::ranges::find_if(
        scenes, [&](const XmlElement& scene) { return level && scene.attribute("name") == level.attribute("name"); });
    return found == scenes.end() ? XmlElement() : *found;
}

} // namespace

HiddenObjectInterface::HiddenObjectInterface(HiddenObjectGame& holder)
    : hoGame(holder), popupTextFont(GameState::get("font1").toText()), sceneData_(GameData::xml().children("scene")),
      scene_(addChild(std::make_shared<SceneView>(vars().useZoom == "true"))),
      textOverlaySprite_(addChild(std::make_shared<Sprite>())),
      itemFindDisplay_(std::make_shared<HiddenObjectFindTheseDisplay>(*this)),
      myTimer_(1000 / LevelClock::CHECK_PER_SECOND, Timer::ENDLESS, [this] { updateTimeDisplay(); }),
      levelAdvanceTimer_(PROMPT_DELAY_MILLISECONDS, 1, [this] { allowNextLevel(); }) {
    vars().totalScenes = GameData::levels().size();
    // The overlay lies above the scene, so its popups must let taps through to the pictures.
    textOverlaySprite_->setMouseEnabled(false);
    textOverlaySprite_->setMouseChildren(false);
    AssetLibrary::registerClip("itemList", itemFindDisplay_);
    registerActions();

    Stage& appStage = Application::current().stage();
    appStage.setGesturesEnabled(true);
    handles_ += appStage.addEventListener(KeyEvent::DOWN, [this](const KeyEvent& key) { keyDownHandler(key); });
    handles_ += scene_->addEventListener(PointerEvent::CLICK, [this](const PointerEvent& tap) { mouseClick(tap); });
}

void HiddenObjectInterface::registerActions() {
    using Operation = void (HiddenObjectInterface::*)();
    // These actions do nothing while the round is off the stage.
    constexpr std::pair<std::string_view, Operation> ON_DISPLAY_ONLY[] = {
        {"showHint", &HiddenObjectInterface::showHint},
        {"gameLevelPauseGame", &HiddenObjectInterface::pauseGame},
        {"gameLevelResumeGame", &HiddenObjectInterface::resumeGame},
        {"startBonusRound", &HiddenObjectInterface::startBonusRound},
        {"startGameTimer", &HiddenObjectInterface::startGameTimer}};

    for (const auto& action : ON_DISPLAY_ONLY) {
        handles_ += ActionManager::registerAction(action.first, [this, operation = action.second] {
            if (stage())
                (this->*operation)();
        });
    }
    // Registered without the stage check; nextLevel itself ignores a level that is over.
    handles_ += ActionManager::registerAction("nextLevel", [this] { nextLevel(); });
}

void HiddenObjectInterface::receiveData(const XmlElement& data) {
    // Level and scene are looked up before the enter action runs, so an action that changes
    // currentLevel does not change what is played here.
    const XmlElement level = GameData::findLevel(vars().currentLevel);
    const XmlElement scene = findScene(sceneData_, level);
    clearLevel();
    if (!scene)
        return deviceLog("HiddenObject", "Level " + toText(vars().currentLevel) + " has no scene");

    vars().currentMode = vars().currentMenuName;
    if (const auto action = level.findAttribute("onEnterAction")) {
        ActionManager::doAction(*action);
        // The action may have started a level of its own.
        clearLevel();
    }

    myData = data;
    settings_ = RoundSettings::read(data);
    levelUseBonus = level.attribute("useBonus") != "false";
    setMouseEnabled(true);
    setMouseChildren(true);
    vars().gamePaused = "false";
    LevelProgress::enter(scene.attribute("name"));
    beginPlay(scene);
    GameState::saveProgress();
}

// Also used for a level that is still running. The timer is stopped while level_ still holds the
// delayed clock start, and the prompt timer is reset so that the prompt of the old level cannot
// appear over the new one.
void HiddenObjectInterface::clearLevel() {
    stopTimer();
    stopTicking();
    levelAdvanceTimer_.reset();
    tapToContinue = false;
    level_ = {};
    vars().showBonusRoundMessage = "false";
    scene_->clearItems();
    textOverlaySprite_->removeChildren();
    itemFindDisplay_->clearItems();
}

void HiddenObjectInterface::beginPlay(const XmlElement& scene) {
    // Must come before startLevel, because startGameTimer runs the clock only in this phase.
    level_.phase = Phase::Playing;
    GameState::set("waitingForNextLevel", "false");
    vars().timeLeft = LevelClock::START;
    formatTime();

    // Fills the pools and groups from which the rounds below are chosen.
    level_.built = buildScene(scene, settings_.mode, *scene_);
    // The clock waits for the scene's animation: 1.5 seconds give a delay of 1500 milliseconds.
    // The handle lets stopTimer call the start off.
    if (const double seconds = level_.built.animationSeconds; seconds > 0)
        level_.clockStart = delayedCall(seconds * 1000, [this] { startLevel(); });
    else
        startLevel();

    selectActiveItems(mainRoundCount());
    // A level with nothing to find goes straight to the payout, since no find could ever complete
    // it.
    if (level_.itemsToFindPerLevel == 0)
        awardBonusPoints();
    else if (settings_.mode == RoundMode::Train)
        revealHint();
}

// FindAll asks for everything in the pools, even in test mode. The group mode does not use this
// number.
double HiddenObjectInterface::mainRoundCount() const {
    if (settings_.mode == RoundMode::FindAll)
        return level_.built.pools.size();
    if (settings_.mode == RoundMode::Train || GameState::isTrue("testMode"))
        return 1;
    return vars().itemsToFindPerLevel;
}

// Without startTime the clock stays still until something else starts it, such as the action
// "startGameTimer".
void HiddenObjectInterface::startLevel() {
    if (settings_.startTime)
        startGameTimer();
}

void HiddenObjectInterface::selectActiveItems(double count) {
    itemFindDisplay_->clearItems();
    if (settings_.mode == RoundMode::GroupFind)
        return setupGroupFind();

    // May hold fewer pictures than asked for, or none, so callers go by itemsToFindPerLevel
    // afterwards.
    const auto chosen = level_.built.pools.take(count);
    for (const ItemId id : chosen) {
        HiddenObjectItem& item = *scene_->currentItems()[id];
        item.active = true;
        for (int entry = 0; entry < (settings_.mode == RoundMode::Train ? TRAIN_ENTRIES : 1); ++entry)
            itemFindDisplay_->addItem(item.myData);
    }
    // Counts pictures and not entries: a train picture has three entries, but one find completes
    // its round.
    askFor(chosen.size());
}

void HiddenObjectInterface::setupGroupFind() {
    // Pictures of the group before must not stay active, or they would count as finds in this one.
    for (const auto& item : scene_->currentItems())
        item->active = false;
    const auto step = level_.built.groups.setUp();
    // With no group to ask for the count becomes 0, which beginPlay answers with the payout.
    if (!step)
        return askFor(0);

    GameState::set("levelGroupName", step->groupName);
    for (const ItemId id : step->items)
        scene_->currentItems()[id]->active = true;
    askFor(step->count);
}

void HiddenObjectInterface::askFor(std::size_t count) {
    level_.itemsToFindPerLevel = count;
    level_.foundItems = 0;
    vars().itemsLeft = count;
}

void HiddenObjectInterface::mouseClick(const PointerEvent& tap) {
    // Tested first, because the level is over by the time the prompt shows and acceptTaps would
    // refuse the tap.
    if (tapToContinue)
        return nextLevel2();
    if (!acceptTaps())
        return;

    if (const auto item = scene_->activeItemAt(tap.stagePosition)) {
        level_.scoring.countHit();
        itemFound(*item);
    } else if (!level_.scoring.countMiss()) {
        // Reached when countMiss returns false; otherwise the miss costs nothing. The popup needs
        // the position in the round's own coordinates.
        missed(globalToLocal(tap.stagePosition));
    }
}

void HiddenObjectInterface::keyDownHandler(const KeyEvent& key) {
    if (key.keyCode == DEVELOPER_KEY && stage() && vars().cheatsOn == "true")
        nextLevel();
}

// An untimed level takes points for a miss. A timed one takes seconds, but only when casualMode is
// "false".
void HiddenObjectInterface::missed(Point position) {
    playSound("missedClick");
    if (!settings_.useTimer) {
        vars().score -= Scoring::MISS_POINTS;
        showMissedText("-" + toText(Scoring::MISS_POINTS), position.x, position.y);
    } else if (vars().casualMode == "false") {
        vars().timeLeft -= Scoring::MISS_SECONDS;
        showMissedText("-" + toText(Scoring::MISS_SECONDS) + " sec", position.x, position.y);
        // The lost seconds can use up the clock, so this call may end the play at once.
        formatTime();
    }
}

void HiddenObjectInterface::itemFound(HiddenObjectItem& item) {
    if (!item.active)
        return;
    item.found();
    // Must precede the count below, since allItemsFound asks the groups whether all is found.
    level_.built.groups.markFound(scene_->idOf(item));
    playFindSound(level_.scoring.bonusRoundNumber());

    // A picture with a "points" attribute hands its own value to the scoring; otherwise the
    // scoring gets none.
    const auto ownPoints = item.myData.has("points") ? std::optional(item.myData.number("points")) : std::nullopt;
    const double points = level_.scoring.pointsForFind(ownPoints, vars().challengeMode == "true");
    vars().score += points;
    const Point pointer = pointerPosition();
    showScoreText("+" + toText(points), pointer.x, pointer.y);

    if (vars().colorMode != "true")
        scene_->bringToFront(item);
    itemFindDisplay_->itemFound(item);
    // The find is counted within this line: the second find of three leaves 1.
    vars().itemsLeft = static_cast<double>(level_.itemsToFindPerLevel) - ++level_.foundItems;
    // Stays last, because allItemsFound can start a new round and reset the counters and the list.
    if (vars().itemsLeft == 0)
        allItemsFound();
}

// Runs at the end of each round, bonus rounds included. Bonus rounds therefore follow one another
// until the time left is no longer above BONUS_MINIMUM or no picture is left to ask for.
void HiddenObjectInterface::allItemsFound() {
    if (GroupFind& groups = level_.built.groups; !groups.allFound()) {
        groups.nextGroup();
        return setupGroupFind();
    }
    GameState::set("waitingForNextLevel", "true");
    if (settings_.mode == RoundMode::Train)
        return nextTrainStep();

    // From here on, running out of time leads to the payout and not to a loss.
    level_.levelPassed = true;
    // Where bonuses are off, or in casual mode, the level ends without paying out the time.
    if (!levelUseBonus || !settings_.useBonus || casualMode())
        nextLevel();
    else if (!settings_.timeBonusOnly && vars().timeLeft > LevelClock::BONUS_MINIMUM)
        offerBonusRound();
    else
        awardBonusPoints();
}

// Asks for one more picture and shows its hint. When none is left, the level ends without a
// payout. The render is needed because selectActiveItems only fills the list.
void HiddenObjectInterface::nextTrainStep() {
    selectActiveItems(1);
    if (level_.itemsToFindPerLevel == 0)
        return nextLevel();
    itemFindDisplay_->renderDisplay();
    revealHint();
}

void HiddenObjectInterface::offerBonusRound() {
    // Read before offerBonusRound, so the text and the branch below go by the value from before
    // that call. A 1 gives "!" and waits for the message, while a 2 gives " 2!" and starts at
    // once.
    const int number = level_.scoring.bonusRoundNumber();
    level_.scoring.offerBonusRound(vars().scoreMultiplierGrowth, vars().timeSpeedGrowth);
    level_.bonusRoundWaits = true;
    vars().comboMult = level_.scoring.scoreMult();
    vars().roundText = number == 1 ? "!" : " " + std::to_string(number) + "!";
    if (number > 1)
        return startBonusRound();

    // The clock rests while the message is up; startBonusRound starts it again.
    stopTimer();
    vars().showBonusRoundMessage = "true";
    playSound("roundWin1");
}

void HiddenObjectInterface::startBonusRound() {
    vars().showBonusRoundMessage = "false";
    // One offer allows one start. An action that comes twice, or without an offer, ends here.
    if (!std::exchange(level_.bonusRoundWaits, false))
        return;
    myTimer_.start();

    // A set override wins. Otherwise the round asks for one picture fewer than the bonus round
    // number.
    const Value fixedCount = GameState::get("overrideBonusFindCount");
    selectActiveItems(fixedCount.isNothing() ? level_.scoring.bonusRoundNumber() - 1 : fixedCount.toNumber());
    const int count = static_cast<int>(level_.itemsToFindPerLevel);
    if (count == 0)
        return awardBonusPoints();
    // Five entries of a word list get three columns and two rows; four pictures get a single row
    // of four.
    itemFindDisplay_->renderDisplay(settings_.wordList && count > 3 ? GridOptions{3, 2} : GridOptions{count, 1});
}

void HiddenObjectInterface::showHint() {
    // The condition covers both tests before the question mark, so casual mode spends the meter
    // too. The hint shows only if the chosen supply could be spent.
    if (settings_.meterHints || casualMode() ? HintSupply::spendMeter() : HintSupply::spendCounted())
        revealHint();
}

void HiddenObjectInterface::revealHint() {
    playSound("hintReveal");
    const auto& items = scene_->currentItems();
    // Takes the first active picture in the order of the scene. With none active, only the sound
    // plays.
    if (const auto first = std::ranges::find(items, true, &HiddenObjectItem::active); first != items.end()) {
        (*first)->setAlpha(1);
        (*first)->showHint();
    }
}

void HiddenObjectInterface::startGameTimer() {
    myTimer_.reset();
    // An action that comes late must not run the clock during the payout or after the end.
    if (level_.phase == Phase::Playing)
        myTimer_.start();
}

void HiddenObjectInterface::stopTimer() {
    // A start still waiting for the scene's animation is called off too, or it would set the clock
    // going after a pause or the end.
    level_.clockStart.cancel();
    myTimer_.stop();
}

void HiddenObjectInterface::pauseGame() {
    ActionManager::doAction("pauseSingleSound");
    vars().gamePaused = "true";
    // The pictures' animations and the charging of the hint meter halt as well, since the same
    // timer drives them.
    stopTimer();
}

void HiddenObjectInterface::resumeGame() {
    ActionManager::doAction("resumeSingleSound");
    vars().gamePaused = "false";
    // A start that the pause called off is not scheduled again; the clock runs at once.
    if (level_.phase == Phase::Playing)
        myTimer_.start();
}

// The timer runs in untimed and casual levels too, for the animations and the hint meter. Only the
// part after the return concerns the time.
void HiddenObjectInterface::updateTimeDisplay() {
    for (const auto& item : scene_->currentItems())
        item->animate();
    HintSupply::chargeMeter();
    if (!settings_.useTimer || casualMode())
        return;

    vars().timeLeft = LevelClock::afterTick(vars().timeLeft, level_.scoring.timeSpeed());
    // The flag keeps the loop from being started anew at each tick below LOW. Once the main round
    // is complete, the warning no longer starts.
    if (vars().timeLeft >= LevelClock::LOW) {
        level_.clockTicking = false;
    } else if (!level_.clockTicking && !level_.levelPassed) {
        level_.clockTicking = true;
        SoundManager::REFERENCE()->playLoop("sounds/timeRunningOut.mp3");
    }
    formatTime();
}

void HiddenObjectInterface::stopTicking() {
    level_.clockTicking = false;
    SoundManager::REFERENCE()->stopLoop();
}

void HiddenObjectInterface::formatTime() {
    const bool timeIsUp = vars().timeLeft <= 0;
    // Set to 0 before it is written, so the display does not show a negative time.
    if (timeIsUp)
        vars().timeLeft = 0;
    GameState::set("timeDisplay", LevelClock::format(vars().timeLeft));

    // The payout also comes through here as it brings the time to 0, and must not end the play a
    // second time.
    if (!timeIsUp || level_.phase != Phase::Playing)
        return;
    if (level_.levelPassed)
        awardBonusPoints();
    else
        loseGame();
}

// Shared by the payout, the finish and the loss. Clearing bonusRoundWaits makes a late
// "startBonusRound" do nothing, and cancelling the count stops a payout that nextLevel cuts short.
void HiddenObjectInterface::endPlay(Phase next) {
    stopTimer();
    level_.phase = next;
    level_.countFrames.cancel();
    level_.bonusRoundWaits = false;
    vars().showBonusRoundMessage = "false";
}

void HiddenObjectInterface::awardBonusPoints() {
    // Must come before the new count is set up, because it cancels countFrames.
    endPlay(Phase::Counting);
    stopTicking();
    level_.newLevelCounter = 1;
    level_.countFrames = onFrame([this] { timeToPoints(); });
}

// Runs once a frame. While time is left it turns a part of it into points. After that the counter
// climbs from 1 to 30, so the next level is called on the 29th frame without time.
void HiddenObjectInterface::timeToPoints() {
    if (vars().timeLeft > 0) {
        const auto payout = LevelClock::payout(vars().timeLeft);
        vars().timeLeft -= payout.seconds;
        vars().score += payout.points;
        formatTime();
    } else if (++level_.newLevelCounter == LAST_COUNT_FRAME) {
        nextLevel();
    }
}

void HiddenObjectInterface::nextLevel() {
    // The action and the key can come at any moment; a level that is over must not be completed
    // twice.
    if (level_.phase == Phase::Over)
        return;
    endPlay(Phase::Over);
    levelAdvanceTimer_.start();

    const bool unhurried = casualMode() || !settings_.useTimer || settings_.mode == RoundMode::FindAll ||
                           settings_.mode == RoundMode::GroupFind;
    // The text is moved left from the middle to look centred. With a width of 800 and a fontScale
    // of 1, x is 325 here, and showText takes off another 25.
    showScoreText(unhurried ? "Good Job!" : "Time's Up!", settings_.area.width / 2 - 75 * vars().fontScale,
                  settings_.area.height / 2, 2);
    if (vars().colorMode == "true") {
        for (const auto& item : scene_->currentItems())
            item->colorItem();
    }
    // Last, so that a host that fails cannot keep the player from going on.
    LevelProgress::reportCompleted();
}

void HiddenObjectInterface::allowNextLevel() {
    itemFindDisplay_->showContinue();
    // From now on a tap on the scene or on the list moves the game on.
    tapToContinue = true;
}

void HiddenObjectInterface::nextLevel2() {
    stopTicking();
    playSound("sceneAdvance");
    // Cleared before the advance, so a second tap cannot skip a level.
    tapToContinue = false;
    LevelProgress::advance();
}

// Does not start the prompt timer, so a lost level shows no prompt to continue.
void HiddenObjectInterface::loseGame() {
    endPlay(Phase::Over);
    stopTicking();
    LevelProgress::loseGame();
}

std::shared_ptr<SceneTextEffect> HiddenObjectInterface::makePopup(std::string text, int effects, Point corner,
                                                                  double scale, Rgb color) const {
    const std::vector<Filter> glow{GlowFilter{.color = popupTextShadowColor}};
    // With a fontScale of 1, a scale of 2 gives a text size of 40.
    const TextFormat format{.font = popupTextFont, .size = 20 * vars().fontScale * scale, .color = color};
    return std::make_shared<SceneTextEffect>(std::move(text), effects, corner.x, corner.y, glow, format);
}

void HiddenObjectInterface::showScoreText(std::string text, double x, double y, double scale) {
    showText(std::move(text), {x, y}, scale, positiveTextColor);
}

void HiddenObjectInterface::showMissedText(std::string text, double x, double y) {
    showText(std::move(text), {x, y}, 1, negativeTextColor);
}

void HiddenObjectInterface::showText(std::string text, Point position, double scale, Rgb color) {
    // Moves the popup up and left of the point: at a fontScale of 1, a tap at 200, 100 puts its
    // corner at 175, 75.
    const double offset = 25 * vars().fontScale;
    const Point corner{position.x - offset, position.y - offset};
    constexpr int EFFECTS = SceneTextEffect::FADE + SceneTextEffect::FLOAT;
    textOverlaySprite_->addChild(makePopup(std::move(text), EFFECTS, corner, scale, color))->run();
}

} // namespace gamemodule
