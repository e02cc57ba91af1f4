#pragma once

#include "runtime/core/Text.h"
#include "runtime/display/Clip.h"

#include <utility>

namespace gamemodule {

/// Registered with the AssetLibrary under a content package's file name, it stands in for that file.
struct EmbeddedPackage : runtime::Clip {
    explicit EmbeddedPackage(runtime::Bytes bytes) : bytes(std::move(bytes)) {}

    runtime::Bytes bytes;
};

} // namespace gamemodule
