#pragma once

#include "runtime/display/Sprite.h"

namespace runtime {
class Loader;
}

namespace wrapper {

/// The maker's animation on a plain background of setting "bgc". It is on top of the stage for as long as it lives.
class Splash {
public:
    static constexpr char SPLASH_URL[] = "qmSplashAnim.dat";
    /// Milliseconds, from the moment at which it has loaded.
    static constexpr double SPLASH_DURATION = 3000;

    /// `onComplete` follows the display time, or at once a failure to load. It may destroy the splash.
    Splash(runtime::Stage& stage, runtime::Callback<> onComplete);
    Splash(const Splash&) = delete;
    Splash& operator=(const Splash&) = delete;
    ~Splash();

private:
    void onSplashLoaded();

    runtime::Callback<> onComplete_;
    runtime::SpritePtr background_;
    std::shared_ptr<runtime::Loader> loader_;
    runtime::HandleSet handles_;
};

} // namespace wrapper
