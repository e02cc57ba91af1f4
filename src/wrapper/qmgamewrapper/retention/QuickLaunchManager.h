#pragma once

#include "runtime/core/Handle.h"

#include <memory>
#include <string_view>

namespace wrapper {

class CornerButton;
class LockScreenService;

/// Offers the lock-screen quick launch on the main menu, when setting "qui" is "true".
class QuickLaunchManager {
public:
    /// Its first use starts the service.
    static QuickLaunchManager& getInstance();
    /// At the main menu it sends the overlays a location of its own, so it must hear each state after them.
    static void checkOverlaysWithGameLocation(std::string_view state);

    QuickLaunchManager();
    ~QuickLaunchManager();

    bool active() const { return service_ != nullptr; }

private:
    void showOptIn();
    void showSettings() const;

    std::unique_ptr<LockScreenService> service_;
    std::shared_ptr<CornerButton> button_;
    runtime::Handle settingsAction_;
};

} // namespace wrapper
