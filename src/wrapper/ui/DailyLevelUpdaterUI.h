#pragma once

#include "runtime/display/Sprite.h"

namespace wrapper {

/// The screen of the daily update: a picture, a progress bar and a skip button.
class DailyLevelUpdaterUI : public runtime::Sprite {
public:
    static constexpr runtime::EventType<runtime::Event> EVENT_SKIP{"skip"};

    static constexpr double PROGRESSBAR_X = 117;
    static constexpr double PROGRESSBAR_Y = 753;
    static constexpr double PROGRESSBAR_W = 288;
    static constexpr double PROGRESSBAR_H = 33;
    static constexpr double BUTTON_X = 415;
    static constexpr double BUTTON_Y = 748;

    DailyLevelUpdaterUI();

    /// 0 to 1.
    void setProgress(double progress);
    void destroy();

private:
    runtime::SpritePtr bar_ = std::make_shared<runtime::Sprite>();
    runtime::Handle skipTap_;
};

} // namespace wrapper
