#pragma once

#include "runtime/core/Handle.h"

#include <optional>
#include <string>

namespace wrapper {

class DeviceSharedObject;

/// Starts the device store and acts on its first answer, which may come before or after the delayed start-up.
class DeviceStoreWatch {
public:
    /// Makes no store under setting "dso" "skip".
    void start();
    /// Until this is called, the server's message is held back from the overlays.
    void onOverlaysRegistered();

private:
    void onReady(DeviceSharedObject& store);
    void takePendingMessage(DeviceSharedObject& store);
    void deliverMessage();

    std::optional<std::string> message_;
    bool overlaysRegistered_ = false;
    runtime::Handle synced_;
    runtime::Handle offline_;
};

} // namespace wrapper
