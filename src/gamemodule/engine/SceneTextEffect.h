#pragma once

#include "runtime/display/Clip.h"
#include "runtime/text/TextFormat.h"

#include <optional>
#include <string>
#include <vector>

namespace gamemodule {

/// A short text that plays its effects and then takes itself off its parent. Taps pass through it.
///
/// A text is rendered once in the life of the module, so it keeps the format in which it was first shown.
class SceneTextEffect : public runtime::Clip {
public:
    static constexpr runtime::EventType<runtime::Event> COMPLETED_EVENT{"onComplete"};

    // Flags for `effects`. The game variable `simpleTextOverlays` switches off all but FADE.
    static constexpr int FADE = 0x1;
    static constexpr int ZOOMIN = 0x10;
    static constexpr int FLOAT = 0x100;
    static constexpr int ZOOMOUT = 0x1000;
    static constexpr int SLIDERIGHT = 0x10000;

    explicit SceneTextEffect(std::string text, int effects = 0, double x = 0, double y = 0,
                             std::vector<runtime::Filter> filters = {}, std::optional<runtime::TextFormat> format = {});

    /// An empty text starts nothing, and one without effects stays until it is disposed.
    void run();
    void dispose();

    std::string text;
    /// Where the top-left corner starts, in the parent's units.
    double textx;
    double texty;
    /// In milliseconds.
    double duration = 3000;
    int effects;
    runtime::TextFormat startFormat;

private:
    void startTweens();
    void tweenEnded();
    void leave();

    int runningTweens_ = 0;
    runtime::HandleSet tweens_;
};

} // namespace gamemodule
