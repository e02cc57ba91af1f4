/*
 * Plays sounds through game actions or SoundManager directly and checks on a recording device what
 * is audible, how loud and from which offset. The fixture packs five sounds of length 1000 and
 * starts a game, so tests begin with the music fading in toward a volume of 0.4. Time moves only
 * through advance, which lets the tests look into the middle of a fade or past a sound's end.
 */
#include "EngineTest.h"
#include "gamemodule/engine/core/SoundManager.h"

namespace gamemodule {
namespace {

using namespace runtime;
using namespace testing;

class GameSound : public EngineTest {
public:
    static constexpr const char* NAMES[] = {"music", "theme", "tick", "voice", "click"};

    GameSound() {
        support::ModuleBuilder audio;
        for (const char* name : NAMES)
            audio.sound(name, 1000);
        // The package has to be there before startGame, because the music already plays when the
        // game has started.
        addPackage("audioEmbed", audio);
        startGame({.document = R"(<gameVars><gameVar varName="musicVolume" varValue=".4"/></gameVars>)"});
    }

    // Translates audible voices back to names by comparing their sounds with the loaded assets.
    // The device's order is kept and a sound playing twice is listed twice.
    std::vector<std::string> heard() const {
        std::vector<std::string> names;
        for (const auto& voice : sounds->audible()) {
            for (const char* name : NAMES) {
                if (AssetLibrary::getSoundAsset(name) == voice.sound)
                    names.emplace_back(name);
            }
        }
        return names;
    }

    // Needs at least one started voice; the music begun by the constructor provides it.
    const auto& latest() const { return sounds->started.back(); }
    static SoundManager& manager() { return *SoundManager::REFERENCE(); }
};

// After 500 the volume is 0.2, half of 0.4. resumeMusic must replace the voice and start again
// from 0, or the second round fails.
TEST_F(GameSound, TheMusicFadesInAtEveryStart) {
    for (int start = 0; start < 2; ++start) {
        EXPECT_THAT(heard(), ElementsAre("music"));
        EXPECT_EQ(latest().volume, 0);
        advance(500);
        EXPECT_NEAR(latest().volume, 0.2, 0.02);
        advance(5000);
        EXPECT_DOUBLE_EQ(latest().volume, 0.4);
        run("resumeMusic");
    }
}

TEST_F(GameSound, ActionsAndSwitchesDecideWhatIsHeard) {
    // The rows build on each other, since switches and playing voices carry over. In the second
    // row musicOn is already off, so playMusic leaves the theme running, and the next toggleMusic
    // turns the music on. Later, voice takes the single channel from tick, and switching sounds
    // off does not cut off voices already playing.
    const std::pair<std::string, std::vector<std::string>> steps[] = {
        {"playMusic,theme", {"theme"}},
        {"setVar,musicOn,false;playMusic,music", {"theme"}},
        {"toggleMusic", {"music"}},
        {"toggleMusic;resumeMusic", {}},
        {"toggleMusic;playMusic,unknown;resumeMusic;playSound,unknown", {}},
        {"toggleSounds;playSound,click;playSoundSingleChannel,voice", {}},
        {"toggleSounds;playSoundSingleChannel,tick;playSoundSingleChannel,voice", {"voice"}},
        {"playSound,click;playSound,click;stopSounds;toggleSounds", {"voice", "click", "click"}},
        {"stopSingleChannel", {"click", "click"}},
    };
    for (const auto& [actions, expected] : steps) {
        run(actions);
        EXPECT_EQ(heard(), expected) << actions;
    }
    run("muteTest");
    EXPECT_EQ(latest().volume, 0);
    run("muteTest");
    EXPECT_EQ(latest().volume, 1);
}

TEST_F(GameSound, ANewLoopReplacesTheOldOneAndItsFade) {
    run("stopMusic");
    manager().playLoop("tick");
    advance(7500);
    EXPECT_NEAR(latest().volume, 0.4, 0.01);

    // The new loop ends the old one together with its fade, which would otherwise keep changing
    // the volume.
    manager().playLoop("click", false);
    advance(2000);
    EXPECT_THAT(heard(), ElementsAre("click"));
    EXPECT_EQ(latest().volume, 0.2);

    run("toggleSounds");
    manager().playLoop("tick");
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(GameSound, TheSingleChannelResumesWhereItPausedUntilItHasEnded) {
    run("stopMusic;playSoundSingleChannel,voice");
    advance(300);
    run("pauseGame");
    advance(5000);
    EXPECT_THAT(heard(), IsEmpty());

    // The game is already paused here, so this second pause must not disturb the remembered offset
    // of 300.
    run("pauseSingleSound;resumeGameButton;resumeSingleSound");
    EXPECT_THAT(heard(), ElementsAre("voice"));
    EXPECT_NEAR(latest().offset, 300, 1);
    // 300 + 750 is past the length of 1000, so there is nothing left to resume.
    advance(750);
    run("resumeSingleSound");
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(GameSound, OnlyAMobileAppFallsSilentAndSlowInTheBackground) {
    manager().playLoop("tick");
    app().setActive(false);
    EXPECT_THAT(heard(), ElementsAre("music", "tick"));
    app().setActive(true);

    run("setVar,mobileApp,true");
    app().setActive(false);
    run("playSound,click;playSoundSingleChannel,voice");
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(stage().frameRate(), 1);

    // Only the music returns: the tick loop, and the click and voice started in the background,
    // stay silent.
    app().setActive(true);
    run("playSound,click");
    EXPECT_THAT(heard(), ElementsAre("music", "click"));
    EXPECT_EQ(stage().frameRate(), 30);
}

} // namespace
} // namespace gamemodule
