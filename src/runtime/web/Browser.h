#pragma once

#include "runtime/core/Geometry.h"

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace runtime {

/// What the runtime asks of the browser plug-in, which links nothing of the runtime and shares only this header.
class Browser {
public:
    /// Called from inside the browser's own code, so none of them may destroy it.
    struct Listener {
        std::function<void()> onLoaded;
        std::function<void(const std::string& reason)> onFailed;
        std::function<void(const std::string& target)> onLink;
    };

    /// What the plug-in exports, with C linkage, under the name ENTRY_POINT. It starts loading the page, hidden.
    using Open = void(const std::string& url, Listener listener, std::unique_ptr<Browser>& opened);
    static constexpr char ENTRY_POINT[] = "tessaroonOpenBrowser";

    virtual ~Browser() = default;

    /// `area` is in the window's pixels, and `zoom` is how many of them a pixel of the page takes.
    virtual void show(QWidget& window, const Rect& area, double zoom) = 0;
    virtual void hide() = 0;

    virtual std::string title() const = 0;
    virtual std::string location() const = 0;
};

} // namespace runtime
