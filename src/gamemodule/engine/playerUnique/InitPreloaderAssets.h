#pragma once

#include "runtime/core/Handle.h"

namespace gamemodule {

/// Registers the pictures that the preloader needs before any content package has loaded, and starts the download of
/// the external assets where the config asks for them.
class InitPreloaderAssets {
public:
    InitPreloaderAssets();

private:
    runtime::Handle listRequest_;
};

} // namespace gamemodule
