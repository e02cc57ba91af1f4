#pragma once

#include "runtime/extensions/Sdk.h"

namespace wrapper {

class Huale : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.huale";

    static Huale& service() { return runtime::single<Huale>(); }

    Huale() : Sdk(ID) {}

    void showAd(int type, int placement) const { call("showAd", {type, placement}); }
    void quit() const { call("quit"); }
    /// Throws an Error when the page does not open, and so always without the SDK.
    void showMoreGames() const {
        require();
        call("showMoreGames");
    }
};

} // namespace wrapper
