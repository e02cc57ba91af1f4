#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wrapper {

/// An outbound link, split at its first "://". Without one it has no protocol and is all rest.
struct SimpleURL {
    static SimpleURL parseString(std::string_view text);

    /// The link as it was before the split.
    std::string toString() const;

    std::optional<std::string> protocol;
    std::string rest;
};

} // namespace wrapper
