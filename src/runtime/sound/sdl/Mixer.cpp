/*
 * Opens SDL's audio with its mixer and shares the result within the application. Without a usable
 * device it falls back to SDL's dummy driver, so callers get a working mixer either way, and only
 * a failure of both throws.
 */
#include "runtime/sound/sdl/Mixer.h"

#include "runtime/core/Error.h"
#include "runtime/system/Application.h"
#include "runtime/system/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

namespace runtime {
namespace {

/// 46 ms. Waking the mixing thread costs more than the mixing does.
constexpr int BUFFER_FRAMES = 2048;

struct SharedMixer {
    std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>();
};

/// Sound drivers that find no device say so at length on standard error, which is the device log.
class QuietStandardError {
public:
    // saved_ is initialised before this body runs, so it holds the real standard error when the
    // sink takes its place.
    QuietStandardError() {
        if (const int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC); sink >= 0) {
            ::dup2(sink, STDERR_FILENO);
            ::close(sink);
        }
    }
    // A copy would restore and close the same descriptor twice.
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }

private:
    int saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

bool openDevice() {
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudioDevice(Mixer::FRAMES_PER_SECOND, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, 0) == 0)
        return true;
    // Undoes the initialisation, so that the next attempt chooses its driver afresh and heeds the
    // hint.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

std::shared_ptr<Mixer> Mixer::shared() {
    return Application::current().facility<SharedMixer>().mixer;
}

Mixer::Mixer() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!openDevice()) {
        deviceLog("Sound", "No sound device was found; the game runs silent.");
        // The override priority wins over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!openDevice())
            throw Error(std::string("Cannot open the sound mixer: ") + SDL_GetError(), ErrorId::InputOutput);
    }
    Mix_AllocateChannels(CHANNEL_COUNT);
}

Mixer::~Mixer() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace runtime
