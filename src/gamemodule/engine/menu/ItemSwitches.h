#pragma once

#include <optional>
#include <string>

namespace runtime {
class XmlElement;
}

namespace gamemodule {

/// The attributes by which game variables show and enable an item. They are read once, and asked on every frame.
class ItemSwitches {
public:
    explicit ItemSwitches(const runtime::XmlElement& item);

    /// The outcome of `visibleOnHost`, `hideOnHost` and `visibleVar`, of which a later one overrules an earlier one;
    /// nothing when none of them decides.
    std::optional<bool> visibility() const;
    /// The outcome of `enableVar`; nothing when it does not decide.
    std::optional<bool> enabling() const;

private:
    std::optional<std::string> visibleOnHost_;
    std::optional<std::string> hideOnHost_;
    std::optional<std::string> visibleVar_;
    std::optional<std::string> enableVar_;
};

} // namespace gamemodule
