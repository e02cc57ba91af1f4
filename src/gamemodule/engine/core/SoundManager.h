#pragma once

#include "runtime/core/Handle.h"
#include "runtime/sound/SoundChannel.h"

#include <string>

namespace gamemodule {

/// Plays one music, one loop, one restartable sound on the single channel, and any number of effects, all by their
/// names in the AssetLibrary. A name that is not registered plays nothing.
class SoundManager {
public:
    /// Makes the module's one manager, which registers the sound actions.
    static SoundManager& create();
    /// Null until create().
    static SoundManager* REFERENCE();

    SoundManager();

    /// Fades in the music that the game variable `currentMusic` names, from its beginning.
    void playMusic();
    void stopMusic() { music_.stop(); }
    const std::string& currentMusic() const { return currentMusic_; }

    void playLoop(const std::string& name, bool fade = true);
    void stopLoop() { loop_.stop(); }
    /// Stops only the loop: effects cannot be stopped.
    void stopSounds() { stopLoop(); }

    /// Stops the music and the loop and refuses effects, until resumeAudio() starts the music again.
    void suspendAudio();
    void resumeAudio();

private:
    /// A repeating sound whose volume can rise from silence.
    class FadingChannel {
    public:
        void play(const std::string& name, int times, double volume);
        void fadeIn(const std::string& name, int times, double volume, double seconds);
        void stop();

    private:
        runtime::SoundChannel channel_;
        double volume_ = 0;
        runtime::Handle fade_;
    };

    void registerActions();
    bool effectsAllowed() const;
    void playEffect(const std::string& name);
    void startSingleSound(const std::string& name);
    void playSingleSoundFrom(double offset);
    void pauseSingleSound();
    void resumeSingleSound();

    FadingChannel music_;
    FadingChannel loop_;
    std::string currentMusic_;
    runtime::SoundChannel singleChannel_;
    runtime::SoundPtr singleSound_;
    /// Where the single channel was last paused, in milliseconds.
    double singleSoundIndex_ = 0;
    /// Also while it is paused or stopped; only its completion clears this.
    bool playingSingleSound_ = false;
    bool audioSuspended_ = false;
    runtime::HandleSet actions_;
};

} // namespace gamemodule
