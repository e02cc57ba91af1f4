/*
 * Plays the shipped game from its menus to its end, using taps on what the screen shows.
 * openGame() loads the game through the real loader and can be called again to act as a restart
 * that keeps the saved progress. startNewGame() goes through the menus by their texts, and
 * playLevel() then finds pictures until the prompt appears and taps it. The tests check the full
 * run of levels, continuing after a loss, and how little is repainted on a clock tick.
 */
#include "gamemodule/Program.h"
#include "gamemodule/qmgameapi/QMGameAPI.h"
#include "hiddenObject/RoundTest.h"
#include "runtime/display/Surface.h"
#include "runtime/modules/Loader.h"

namespace gamemodule {
namespace {

using namespace runtime;
using namespace testing;

constexpr int LEVELS = 33;

/// A player of the shipped game, loaded as the app loads it. It reads the screen and acts by taps alone.
class Playthrough : public EngineTest {
public:
    void openGame() {
        restart();
        app().addProgram("tessaroon.game", startProgram);
        const auto loader = stage().addChild(std::make_shared<Loader>());
        // An error in the game becomes a failure of the running test instead of passing unnoticed.
        loader->addEventListener(ErrorEvent::UNCAUGHT, [](const Event& error) { ADD_FAILURE() << error.toString(); })
            .detach();
        loader->load("app:/game.qmm", {.allowPrograms = true});
        // Loading must have finished before the domain is asked for the class that the container
        // connects to.
        settle();
        ASSERT_TRUE(loader->domain());
        container.connect(loader->domain()->findClass(QMGameAPI::FULL_NAME));
        advanceUntil([&] { return shows("Play"); });
    }

    bool shows(const std::string& text) { return findText(text) != nullptr; }

    void choose(const std::string& text) {
        // A frame before the lookup brings the screen up to date, and one after the tap lets the
        // next screen appear, so calls can follow each other directly.
        frames();
        ASSERT_TRUE(shows(text)) << text;
        tap(*findText(text));
        frames();
    }

    void startNewGame(const std::string& mode, const std::string& clues) {
        for (const auto& text : {std::string("Play"), mode, clues, std::string("1")})
            choose(text);
    }

    /// What the list shows and the scene still hides.
    std::vector<HiddenObjectItemPtr> wanted() {
        std::vector<HiddenObjectItemPtr> items;
        // An entry and a picture belong together when their item data are equal. Entries that are
        // not visible are skipped, so pictures the list no longer shows are not wanted.
        const auto& entries = onScreen<HiddenObjectFindTheseDisplay>(stage())->itemList();
        for (const auto& item : onScreen<SceneView>(stage())->currentItems()) {
            const auto names = [&](const auto& entry) { return entry->visible() && entry->myData == item->myData; };
            if (!item->wasFound && std::ranges::any_of(entries, names))
                items.push_back(item);
        }
        return items;
    }

    /// Finds a picture a second, through the bonus rounds, and taps the prompt.
    void playLevel() {
        const auto* round = onScreen<HiddenObjectInterface>(stage());
        for (int second = 0; !round->tapToContinue; ++second) {
            // Keeps a stuck level from looping forever. During the bonus message Start is chosen
            // first. While points are being counted nothing is wanted, and only time passes.
            ASSERT_LT(second, 60);
            if (shows("Start"))
                choose("Start");
            else if (const auto items = wanted(); !items.empty())
                tap(*items.front());
            advance(1000);
        }
        tap(*onScreen<HiddenObjectFindTheseDisplay>(stage()));
        frames();
    }

private:
    template <class T>
    static const T* onScreen(const DisplayObject& object) {
        // Depth first: the object itself, then its children in order, and the first match is kept.
        const auto* found = dynamic_cast<const T*>(&object);
        for (const auto& child : object.childSpan())
            found = found ? found : onScreen<T>(*child);
        return found;
    }
};

TEST_F(Playthrough, EveryShippedLevelLeadsToTheWonMenu) {
    openGame();
    container.offer("grantAchievement");
    startNewGame("Timed", "Words");
    for (int level = 1; level <= LEVELS; ++level) {
        ASSERT_TRUE(shows("Level " + std::to_string(level)));
        ASSERT_THAT(wanted(), SizeIs(9));
        // A failed assertion in a helper only leaves that helper, so it is checked here to stop
        // the test as well.
        ASSERT_NO_FATAL_FAILURE(playLevel());
    }
    EXPECT_TRUE(shows("You Found It All!"));
    // One call for each level and one more over the whole game.
    EXPECT_THAT(container.takeCalls(), Contains(HasSubstr("Achievement")).Times(LEVELS + 1));
    EXPECT_THAT(deviceLog, IsEmpty());

    openGame();
    choose("Continue");
    EXPECT_TRUE(shows("Level 1"));
}

TEST_F(Playthrough, ALevelLostToTheClockIsContinuedAfterARestart) {
    openGame();
    startNewGame("Challenge", "Silhouettes");
    choose("Hint ×6");
    playLevel();
    // The second level starts with 180 seconds, so one is left.
    advance(179000);
    EXPECT_TRUE(shows("0:01"));
    advance(1000);
    EXPECT_TRUE(shows("Out of Time"));

    openGame();
    // The pause arrives while the main menu is up, before the saved game is continued. It must not
    // overwrite the progress, so level 2 and the spent hint are still there afterwards.
    container.send("qmwGamePausing");
    openGame();
    choose("Continue");
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"Level 2", "3:00", "Hint ×5"}));
    tap(*wanted().at(0));
    frames();
    // One find at 50 points, doubled by Challenge. Points from before the restart are not added.
    EXPECT_TRUE(shows("Score 100"));
}

TEST_F(Playthrough, AClockTickRepaintsOnlyTheClock) {
    constexpr Rect CLOCK{120, 0, 240, 52};
    openGame();
    startNewGame("Timed", "Mixed");
    Surface surface(stage());
    // The first update paints the whole screen, so the next one reports only what the tick
    // changed.
    surface.update();
    advance(1000);
    EXPECT_THAT(surface.update(),
                AllOf(Not(IsEmpty()), Each(Truly([&](const Rect& area) { return area.intersected(CLOCK) == area; }))));
}

} // namespace
} // namespace gamemodule
