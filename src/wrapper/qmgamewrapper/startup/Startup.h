#pragma once

#include "runtime/core/Handle.h"
#include "wrapper/qmgamewrapper/startup/DeviceStoreWatch.h"

#include <memory>

namespace runtime {
class Stage;
class TextField;
} // namespace runtime

namespace wrapper {

/// Makes every service that the settings switch on, in a fixed order and in two stages, and last starts the controller.
/// Two facts carry the order: the ad managers exist before any adapter, and the game host before its services.
class Startup {
public:
    /// Milliseconds between the two stages, in which the device store and the ad networks get a head start.
    static constexpr double DELAY = 1000;

    /// The wrapper's entry point, called once in the app's own class domain.
    static void run(runtime::Stage& stage);

    explicit Startup(runtime::Stage& stage);

private:
    void showLoadingText();
    void immediateStartup();
    void delayedStartup();
    void startLocalNotifications();
    void setUpStage();

    runtime::Stage& stage_;
    std::shared_ptr<runtime::TextField> loadingText_;
    DeviceStoreWatch deviceStore_;
    runtime::HandleSet handles_;
};

} // namespace wrapper
