#pragma once

#include "runtime/particles/Emitter.h"

namespace gamemodule {

/// Flakes that fall through an area of 650 by 470.
runtime::Emitter Snowfall();
/// A plume that rises from `source`, widens and thins.
runtime::Emitter Smoke(runtime::Point source);
/// One flame that stands on `source`.
runtime::Emitter Fire(runtime::Point source);

} // namespace gamemodule
