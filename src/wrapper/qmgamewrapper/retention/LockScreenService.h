#pragma once

#include "runtime/extensions/Sdk.h"

namespace wrapper {

/// Puts a shortcut to the app on the device's lock screen.
class LockScreenService : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.lockScreen";

    LockScreenService() : Sdk(ID) {}

    void initialize() const { call("initialize"); }
    void showOptIn() const { call("showOptIn"); }
    void showSettings() const { call("showSettings"); }
};

} // namespace wrapper
