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
    /// fullScreen() has changed.
    static constexpr EventType<Event> FULL_SCREEN{"fullScreen"};

    explicit Stage(Size authoredSize, Rgb background = 0x000000);
    ~Stage() override;

    Size authoredSize() const { return authoredSize_; }
    Rgb background() const { return background_; }
    /// The authored size; under ScaleMode::NoScale the window's.
    double stageWidth() const;
    double stageHeight() const;

    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode mode);
    StageAlign align() const { return align_; }
    void setAlign(StageAlign align) { align_ = align; }
    /// A wish that the painter has no need of: it is as smooth at every quality.
    StageQuality quality() const { return quality_; }
    void setQuality(StageQuality quality) { quality_ = quality; }
    /// In frames a second; one rate serves every stage.
    double frameRate() const;
    void setFrameRate(double framesPerSecond);
    /// The window follows it, and it follows the window.
    bool fullScreen() const { return fullScreen_; }
    void setFullScreen(bool fullScreen);

    /// A desktop's screen does not turn: its orientation is "default", and it takes no other.
    bool supportsOrientationChange() const { return false; }
    std::string orientation() const { return "default"; }
    void setOrientation(std::string_view /*orientation*/) {}

    /// The size of the window's inside, in its own pixels. The window follows it, and it follows the window.
    Size viewSize() const { return viewSize_; }
    void setViewSize(Size size);
    /// From stage units to the window's pixels.
    Matrix viewMatrix() const;

    /// Null when nothing has the keyboard focus. An object loses the focus when it leaves the stage.
    DisplayObjectPtr focus() const { return focus_.lock(); }
    void setFocus(const DisplayObjectPtr& object);
    /// Off at first. Single taps arrive as pointer events either way.
    bool gesturesEnabled() const { return gesturesEnabled_; }
    void setGesturesEnabled(bool enabled) { gesturesEnabled_ = enabled; }
    InputRouter& input() { return *input_; }

    /// What the stage shows now, at one pixel a stage unit.
    PicturePtr snapshot() const;

private:
    void setView(ScaleMode mode, Size size);

    Size authoredSize_;
    Size viewSize_;
    Rgb background_;
    ScaleMode scaleMode_ = ScaleMode::ShowAll;
    StageAlign align_ = StageAlign::Centre;
    StageQuality quality_ = StageQuality::High;
    bool fullScreen_ = false;
    bool gesturesEnabled_ = false;
    std::weak_ptr<DisplayObject> focus_;
    std::unique_ptr<InputRouter> input_;
};

} // namespace runtime
