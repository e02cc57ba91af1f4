#pragma once

#include "runtime/core/Handle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wrapper {

class XMLOverlay;

/// Passes locations to the overlays and handles the actions of their buttons; docs/overlays.md lists both.
class OverlayManager {
public:
    /// `entry` is a name, optionally followed by ",", a vertical alignment, "," and a horizontal one.
    static void registerOverlay(std::string_view entry);
    static void checkOverlaysWithGameLocation(std::string_view location);
    /// The game has resumed after the app was in the background. No overlay reacts to that.
    static void onActivate();

    OverlayManager();
    ~OverlayManager();

private:
    void closeOverlay(const std::string& name);

    std::vector<std::unique_ptr<XMLOverlay>> overlays_;
    runtime::HandleSet actions_;
};

} // namespace wrapper
