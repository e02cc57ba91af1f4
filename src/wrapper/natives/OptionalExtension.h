#pragma once

#include "runtime/extensions/ExtensionContext.h"

#include <optional>
#include <string>
#include <string_view>

namespace wrapper {

/// The context of a native extension that a build may lack, with calls that cannot fail.
class OptionalExtension {
public:
    OptionalExtension(std::string_view extensionId, std::string_view contextType);

    /// Null when the extension is absent, or its context could not be made.
    const runtime::ExtensionContextPtr& context() const { return context_; }

    /// Empty when the extension is absent or the call fails.
    std::optional<runtime::Value> tryCall(std::string_view function, const runtime::Arguments& arguments = {}) const;
    /// The answer of a function without arguments. One that is no text counts as a failure.
    std::string textOr(std::string_view function, std::string_view whenAbsent, std::string_view onFailure) const;

private:
    runtime::ExtensionContextPtr context_;
};

} // namespace wrapper
