#pragma once

#include "runtime/core/Geometry.h"

#include <memory>
#include <string>

namespace runtime {

class Stage;

struct WindowOptions {
    std::string title;
    /// The inside of a utility window, which is also its stage's authored size.
    Size size;
    bool resizable = true;
};

/// Shows a stage on the desktop, repaints what has changed after each frame and feeds the stage its input.
class Window {
public:
    static bool supported();
    /// The window of the application's own stage, sized to fit the screen. Closing it closes the application.
    static std::unique_ptr<Window> openMain(const std::string& title);
    /// A further window with a white stage of its own. Closing it only hides it.
    static std::unique_ptr<Window> openUtility(const WindowOptions& options);

    virtual ~Window() = default;

    virtual Stage& stage() = 0;
    /// Shows the window and brings it to the front.
    virtual void activate() = 0;
};

} // namespace runtime
