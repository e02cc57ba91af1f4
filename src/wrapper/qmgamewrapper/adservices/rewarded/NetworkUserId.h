#pragma once

#include "runtime/core/Handle.h"

#include <functional>
#include <string>

namespace wrapper {

/// The id by which a network knows the player: the system's advertising id, or one made from the package name and the
/// device id where that is missing or limited.
class NetworkUserId {
public:
    /// `onKnown` is called at most once, and never without the AdMob SDK. `logName` begins the debug line.
    void request(const std::string& logName, std::function<void(const std::string& userId)> onKnown);

private:
    runtime::Handle answer_;
};

} // namespace wrapper
