#pragma once

#include "runtime/core/Callback.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace runtime {
class DisplayObject;
}

namespace wrapper {

/// Nothing, a picture or clip to show, or the text of a document.
using AssetInstance = std::variant<std::monostate, std::shared_ptr<runtime::DisplayObject>, std::string>;

/// The assets of the overlays' packages, by name. All packages share one set of names, and the last to load wins.
class AssetLibrary {
public:
    /// Packages load one at a time, in the order asked. A downloaded copy replaces the packaged file. A module that
    /// holds no assets still succeeds; one that names a program fails.
    static void loadAssetPackage(std::string filePath, runtime::Callback<> successFunction,
                                 runtime::Callback<> failFunction = {});

    /// A new instance; nothing for an asset that is unknown or damaged.
    static AssetInstance getInstance(std::string_view name);
    /// Every registration so far, in order.
    static const std::vector<std::string>& names();
};

} // namespace wrapper
