#pragma once

#include "runtime/extensions/Sdk.h"

#include <string>

namespace gamemodule {

/// A service that counts how often, and from where, the game is started.
class PlayCountTracker : public runtime::Sdk {
public:
    static constexpr char ID[] = "com.quillmere.playCounter";

    PlayCountTracker() : Sdk(ID) {}

    void track(const std::string& trackerId, const std::string& address) const { call("track", {trackerId, address}); }
};

} // namespace gamemodule
