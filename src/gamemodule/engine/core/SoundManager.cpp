/*
 * Turns sound actions and direct calls into playback on separate channels, so that music, loop and
 * single sound can each be stopped without touching the others. Music and loop go through
 * FadingChannel, which replaces what it was playing. The single sound also remembers its asset and
 * position, which lets it resume after a pause. The game variables for music and sound are read
 * when something is about to start, so changing one does not silence what already plays.
 */
#include "gamemodule/engine/core/SoundManager.h"

#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/assets/AssetLibrary.h"
#include "gamemodule/engine/core/ActionManager.h"
#include "runtime/tween/Tracks.h"

namespace gamemodule {

using namespace runtime;

namespace {

constexpr char DEFAULT_MUSIC[] = "music";
constexpr int MUSIC_REPEATS = 1'000'000;
constexpr double MUSIC_FADE_SECONDS = 1;

constexpr int LOOP_REPEATS = 100'000;
constexpr double LOOP_FADE_SECONDS = 15;
constexpr double LOOP_FADED_VOLUME = 0.8;
constexpr double LOOP_STEADY_VOLUME = 0.2;

} // namespace

// Stopping first also ends an old fade, which would otherwise go on setting the volume of the new
// sound. For an unknown name the channel then stays silent.
void SoundManager::FadingChannel::play(const std::string& name, int times, double volume) {
    stop();
    volume_ = volume;
    if (const auto sound = AssetLibrary::getSoundAsset(name))
        channel_ = playSound(sound, {.times = times, .volume = volume});
}

// Starts at volume 0 and lets the tween raise volume_, which each step copies to the channel.
// Without a playing channel there is nothing to fade, so no tween is made.
void SoundManager::FadingChannel::fadeIn(const std::string& name, int times, double volume, double seconds) {
    play(name, times, 0);
    if (channel_.playing()) {
        fade_ =
            tween(numberTo(volume_, volume),
                  {.seconds = seconds, .easing = Easing::Linear, .onStep = [this] { channel_.setVolume(volume_); }});
    }
}

void SoundManager::FadingChannel::stop() {
    fade_.cancel();
    channel_.stop();
}

SoundManager& SoundManager::create() {
    return ClassDomain::current().makeSingle<SoundManager>();
}

// Searches the current class domain, the same place where create() puts the manager.
SoundManager* SoundManager::REFERENCE() {
    return ClassDomain::current().findSingle<SoundManager>();
}

SoundManager::SoundManager() : currentMusic_(DEFAULT_MUSIC) {
    registerActions();
}

void SoundManager::registerActions() {
    // The variable is set first because playMusic() reads the name from it. The choice is thus
    // kept even while music is off, and "resumeMusic" can start it later.
    const auto changeMusic = [this](const std::string& name) {
        GameState::vars().currentMusic = name;
        playMusic();
    };
    // The handlers capture this, so their handles go into actions_ and end with the manager.
    const std::pair<const char*, ActionHandler> actions[] = {
        {"playSound", [this](const std::string& name) { playEffect(name); }},
        {"playSoundSingleChannel", [this](const std::string& name) { startSingleSound(name); }},
        {"stopSingleChannel", [this] { singleChannel_.stop(); }},
        {"playMusic", changeMusic},
        {"resumeMusic", [this] { playMusic(); }},
        {"stopMusic", [this] { stopMusic(); }},
        {"muteTest", [] { setGlobalVolume(globalVolume() == 0 ? 1 : 0); }},
        {"stopSounds", [this] { stopSounds(); }},
        {"pauseSingleSound", [this] { pauseSingleSound(); }},
        {"resumeSingleSound", [this] { resumeSingleSound(); }},
    };
    for (const auto& [name, handler] : actions)
        actions_ += ActionManager::registerAction(name, handler);
}

void SoundManager::playMusic() {
    // Just the text "false" turns music off, so a variable that holds anything else leaves it on.
    const auto& vars = GameState::vars();
    if (vars.musicOn == "false")
        return;
    currentMusic_ = vars.currentMusic.value_or(DEFAULT_MUSIC);
    // The volume is stored as text, and a missing one counts as full volume, 1.
    music_.fadeIn(currentMusic_, MUSIC_REPEATS, toNumber(vars.musicVolume.value_or("1")), MUSIC_FADE_SECONDS);
}

void SoundManager::playLoop(const std::string& name, bool fade) {
    if (GameState::vars().soundsOn == "false")
        return;
    // A fading loop rises evenly to 0.8 over 15 seconds, so it is at 0.4 after 7.5 seconds.
    // Without the fade it starts at once at the lower volume of 0.2.
    if (fade)
        loop_.fadeIn(name, LOOP_REPEATS, LOOP_FADED_VOLUME, LOOP_FADE_SECONDS);
    else
        loop_.play(name, LOOP_REPEATS, LOOP_STEADY_VOLUME);
}

void SoundManager::suspendAudio() {
    audioSuspended_ = true;
    stopMusic();
    stopLoop();
}

// The loop is not started again. Music starts when currentMusic holds a value that counts as true,
// and still depends on the musicOn check in playMusic().
void SoundManager::resumeAudio() {
    audioSuspended_ = false;
    if (GameState::get("currentMusic").toFlag())
        playMusic();
}

bool SoundManager::effectsAllowed() const {
    return GameState::vars().soundsOn != "false" && !audioSuspended_;
}

void SoundManager::playEffect(const std::string& name) {
    const auto sound = AssetLibrary::getSoundAsset(name);
    if (sound && effectsAllowed())
        playSound(sound);
}

void SoundManager::startSingleSound(const std::string& name) {
    if (!effectsAllowed())
        return;
    // An unknown name leaves singleSound_ empty, which makes a later resumeSingleSound() do
    // nothing.
    singleSound_ = AssetLibrary::getSoundAsset(name);
    if (singleSound_) {
        playingSingleSound_ = true;
        playSingleSoundFrom(0);
    }
}

// Stops the channel before replacing it, so that two single sounds do not overlap. When the sound
// reaches its end, the flag is cleared and there is nothing left to resume.
void SoundManager::playSingleSoundFrom(double offset) {
    singleChannel_.stop();
    singleChannel_ = playSound(singleSound_, {.offset = offset, .onComplete = [this] { playingSingleSound_ = false; }});
}

void SoundManager::pauseSingleSound() {
    // The position is read before the stop, while the channel is still playing. A sound paused at
    // 1500 milliseconds later resumes from 1500.
    singleSoundIndex_ = singleChannel_.position();
    singleChannel_.stop();
}

void SoundManager::resumeSingleSound() {
    if (playingSingleSound_ && singleSound_)
        playSingleSoundFrom(singleSoundIndex_);
}

} // namespace gamemodule
