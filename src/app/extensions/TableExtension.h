#pragma once

#include "runtime/extensions/NativeExtension.h"

#include <functional>
#include <map>
#include <string>

namespace app {

/// An extension that is a set of functions, and sends no events.
class TableExtension : public runtime::NativeExtension {
public:
    using Native = std::function<runtime::Value(const runtime::Arguments&)>;
    using Functions = std::map<std::string, Native, std::less<>>;

    explicit TableExtension(Functions functions) : functions_(std::move(functions)) {}

    runtime::Value call(runtime::ExtensionContext& context, std::string_view function,
                        const runtime::Arguments& arguments) override;

private:
    Functions functions_;
};

} // namespace app
