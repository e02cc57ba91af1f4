#pragma once

#include "runtime/core/values/Function.h"
#include "runtime/extensions/ExtensionContext.h"
#include "runtime/extensions/NativeExtension.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support {

/// Stands in for any native extension or SDK. It records every call; one without a script gives nothing.
class ScriptedExtension : public runtime::NativeExtension {
public:
    struct Call {
        std::string function;
        runtime::Arguments arguments;
    };

    void answer(const std::string& function, runtime::Value result);
    void script(const std::string& function, runtime::Function behaviour);
    void fail(const std::string& function);
    void failEverything() { failing_ = true; }

    /// Goes to every open context and arrives at the next AppTest::settle().
    void sendStatus(const std::string& code, const std::string& level = {}, const runtime::Value& data = {});
    void sendEvent(const runtime::StatusEvent& event);

    /// Each call as `function(first,second)`, with lists and maps as JSON; forgets them.
    std::vector<std::string> takeCalls();

    bool openContext(runtime::ExtensionContext& context) override;
    runtime::Value call(runtime::ExtensionContext& context, std::string_view function,
                        const runtime::Arguments& arguments) override;

    std::vector<Call> calls;
    std::vector<std::string> contextTypes;

private:
    std::map<std::string, runtime::Function, std::less<>> scripts_;
    std::vector<std::weak_ptr<runtime::EventDispatcher>> contexts_;
    bool failing_ = false;
};

} // namespace support
