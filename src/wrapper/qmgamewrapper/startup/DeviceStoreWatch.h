#pragma once

#include "runtime/core/Handle.h"

namespace wrapper {

class DeviceSharedObject;

/// Starts the device store and acts on its first answer, which may come before or after the delayed start-up.
class DeviceStoreWatch {
public:
    /// Makes no store under setting "dso" "skip".
    void start();

private:
    void onReady(DeviceSharedObject& store);

    runtime::Handle synced_;
    runtime::Handle offline_;
};

} // namespace wrapper
