#pragma once

#include "gamemodule/engine/GameElement.h"
#include "gamemodule/engine/hiddenObject/SceneBuilder.h"
#include "gamemodule/engine/hiddenObject/rules/Scoring.h"
#include "runtime/core/time/Timer.h"

#include <memory>
#include <string>

namespace runtime {
class KeyEvent;
class PointerEvent;
} // namespace runtime

namespace gamemodule {

class HiddenObjectFindTheseDisplay;
class HiddenObjectGame;
class HiddenObjectItem;
class SceneTextEffect;

/// The round element: it plays the level `currentLevel` each time a game screen shows it. It leads the level from
/// phase to phase and keeps the game variables; the rules are in rules/, and the pictures in its SceneView.
class HiddenObjectInterface : public GameElement {
public:
    explicit HiddenObjectInterface(HiddenObjectGame& holder);

    /// Starts the level, whatever the one before was doing. A level without a scene is logged and leaves it empty.
    void receiveData(const runtime::XmlElement& data) override;

    /// Begins a round of up to `count` pictures, as many as are left to ask, and fills the list without rendering it.
    void selectActiveItems(double count);
    /// Begins the round of the current group.
    void setupGroupFind();

    void mouseClick(const runtime::PointerEvent& tap);
    void keyDownHandler(const runtime::KeyEvent& key);
    /// Scores an active picture of this level, with the points shown at the pointer.
    void itemFound(HiddenObjectItem& item);

    void stopTimer();
    /// Writes `timeDisplay`, and ends the play when the time is up.
    void formatTime();
    /// Shows the prompt and waits for the tap.
    void allowNextLevel();
    /// Leaves the finished level, for the next one or the won menu.
    void nextLevel2();

    /// A popup in the round's font and glow, not yet placed or run. `scale` 1 is the size of a score text.
    std::shared_ptr<SceneTextEffect> makePopup(std::string text, int effects, runtime::Point corner, double scale,
                                               runtime::Rgb color) const;
    const SceneView& scene() const { return *scene_; }

    HiddenObjectGame& hoGame;
    /// The game screen's item that started the level.
    runtime::XmlElement myData;
    bool tapToContinue = false;
    bool levelUseBonus = true;

    std::string popupTextFont;
    runtime::Rgb popupTextShadowColor = 0x000000;
    runtime::Rgb positiveTextColor = 0xFFFFFF;
    runtime::Rgb negativeTextColor = 0xFF3600;

private:
    /// A level only ever moves down this list.
    enum class Phase {
        /// The main round, the first bonus round's message and the bonus rounds.
        Playing,
        /// The time left turns into points.
        Counting,
        /// Finished, lost, or never started.
        Over,
    };

    /// All that a level start forgets.
    struct Level {
        Phase phase = Phase::Over;
        BuiltScene built;
        Scoring scoring;
        /// The finds that complete the current round, and those made in it.
        std::size_t itemsToFindPerLevel = 0;
        std::size_t foundItems = 0;
        /// The main round is complete, so the clock can no longer lose the level.
        bool levelPassed = false;
        bool bonusRoundWaits = false;
        bool clockTicking = false;
        int newLevelCounter = 0;
        runtime::Handle clockStart;
        runtime::Handle countFrames;
    };

    bool acceptTaps() const { return level_.phase == Phase::Playing; }
    void registerActions();

    void clearLevel();
    void beginPlay(const runtime::XmlElement& scene);
    double mainRoundCount() const;
    void startLevel();
    void askFor(std::size_t count);

    void missed(runtime::Point position);
    void allItemsFound();
    void nextTrainStep();
    void offerBonusRound();
    void startBonusRound();
    void showHint();
    void revealHint();

    void startGameTimer();
    void pauseGame();
    void resumeGame();
    void updateTimeDisplay();
    void stopTicking();

    void awardBonusPoints();
    void timeToPoints();
    void endPlay(Phase next);
    void nextLevel();
    void loseGame();

    void showScoreText(std::string text, double x, double y, double scale = 1);
    void showMissedText(std::string text, double x, double y);
    void showText(std::string text, runtime::Point position, double scale, runtime::Rgb color);

    const std::vector<runtime::XmlElement> sceneData_;
    const std::shared_ptr<SceneView> scene_;
    const runtime::SpritePtr textOverlaySprite_;
    const std::shared_ptr<HiddenObjectFindTheseDisplay> itemFindDisplay_;
    RoundSettings settings_;
    Level level_;
    runtime::Timer myTimer_;
    runtime::Timer levelAdvanceTimer_;
    runtime::HandleSet handles_;
};

} // namespace gamemodule
