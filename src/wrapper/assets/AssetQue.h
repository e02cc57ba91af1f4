#pragma once

#include "runtime/core/Callback.h"

#include <string>

namespace wrapper {

/// A package that the AssetLibrary has yet to finish with.
struct AssetQue {
    std::string filePath;
    runtime::Callback<> successFunction;
    runtime::Callback<> failFunction;
};

} // namespace wrapper
