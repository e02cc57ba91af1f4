#pragma once

#include "runtime/core/values/Value.h"

#include <string_view>

namespace runtime {

class ExtensionContext;

/// The native side of an extension or an outside SDK. A build lists the ones that it has in Application::Options.
class NativeExtension {
public:
    virtual ~NativeExtension() = default;

    /// Gives false to refuse the context. An extension that sends events keeps `context.weak_from_this()`.
    virtual bool openContext(ExtensionContext& /*context*/) { return true; }
    /// Throws an Error for a function that it lacks or that fails.
    virtual Value call(ExtensionContext& context, std::string_view function, const Arguments& arguments) = 0;
};

} // namespace runtime
