#pragma once

#include <map>
#include <string>
#include <string_view>

namespace runtime {

/// The document that makes one build what it is: its id, its first window, its settings and its servers.
struct Descriptor {
    /// Throws an Error that names the fault when the text is no descriptor, or its id is no plain file name.
    static Descriptor parse(std::string_view text);

    /// The document as it was written, for the readers of its other entries.
    std::string text;
    std::string id;
    std::string versionNumber;
    /// True when `initialWindow` has the `aspectRatio` "landscape"; the stage is then 1024 by 600, not 600 by 1024.
    bool landscape = false;
    std::map<std::string, std::string, std::less<>> buildSettings;
};

/// An address or key that differs between builds; `fallback` when the running build does not set it.
std::string buildSetting(std::string_view name, std::string_view fallback = {});

} // namespace runtime
