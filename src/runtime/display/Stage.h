#pragma once

#include "runtime/display/Sprite.h"

#include <memory>
#include <string_view>

namespace runtime {

class InputRouter;

enum class ScaleMode {
    /// The authored area, as large as fits, with black bars beside it.
    ShowAll,
    /// The authored area, stretched over the whole window.
    ExactFit,
    /// The authored area, as small as covers the window.
    NoBorder,
    /// One unit is one pixel of the window.
    NoScale,
};

/// "showAll", "exactFit", "noBorder" or "noScale".
std::string_view toText(ScaleMode mode);

enum class StageAlign { Centre, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };
enum class StageQuality { Low, Medium, High, Best };

/// The root of what one window shows. The main window's is Application::stage().
class Stage : public Sprite {
public:
    /// stageWidth() or stageHeight() has changed.
    static constexpr EventType<Event> RESIZE{"resize"};
    static constexpr EventType<Event> FULL_SCREEN{"fullScreen"};

    explicit Stage(Size authoredSize, Rgb background = 0x000000);
    ~Stage() override;

    /// The authored size; under ScaleMode::NoScale the window's.
    double stageWidth() const;
    double stageHeight() const;

    ScaleMode scaleMode() const;
    void setScaleMode(ScaleMode mode);
    StageAlign align() const;
    void setAlign(StageAlign align);
    StageQuality quality() const;
    void setQuality(StageQuality quality);
    /// In frames a second; one rate serves every stage.
    double frameRate() const;
    void setFrameRate(double framesPerSecond);
    /// The window follows it, and it follows the window.
    bool fullScreen() const;
    void setFullScreen(bool fullScreen);

    /// A desktop's screen does not turn: its orientation is "default", and it takes no other.
    bool supportsOrientationChange() const;
    std::string orientation() const;
    void setOrientation(std::string_view orientation);

    /// The size of the window's inside, in its own pixels. The window follows it, and it follows the window.
    Size viewSize() const;
    void setViewSize(Size size);
    /// From stage units to the window's pixels.
    Matrix viewMatrix() const;

    /// Null when nothing has the keyboard focus. An object loses the focus when it leaves the stage.
    DisplayObjectPtr focus() const;
    void setFocus(const DisplayObjectPtr& object);
    /// Off at first. Single taps arrive as pointer events either way.
    bool gesturesEnabled() const;
    void setGesturesEnabled(bool enabled);
    InputRouter& input();

    /// What the stage shows now, at one pixel a stage unit.
    PicturePtr snapshot() const;
};

} // namespace runtime
