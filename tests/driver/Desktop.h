#pragma once

#include "driver/Process.h"
#include "runtime/imaging/Picture.h"

#include <memory>
#include <optional>
#include <string>

struct _XDisplay;

namespace e2e {

/// An X server of its own, without a window manager, and large enough to show the game unscaled.
class Desktop {
public:
    /// The colour of the screen where no window has painted.
    static constexpr runtime::Argb BLANK = 0xFFFFFFFF;

    Desktop();
    ~Desktop();

    /// The value for DISPLAY.
    const std::string& name() const { return name_; }

    /// Where the visible window of that title lies on the screen.
    std::optional<runtime::Rect> findWindow(const std::string& title) const;
    /// `area` lies within the screen.
    runtime::PicturePtr capture(const runtime::Rect& area) const;
    /// Moves the pointer there, then presses and releases its first button.
    void click(runtime::Point position) const;

private:
    Process server_;
    std::string name_;
    std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> display_;
};

} // namespace e2e
