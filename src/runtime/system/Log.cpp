#include "runtime/system/Log.h"

#include "runtime/core/Text.h"
#include "runtime/system/Application.h"

namespace runtime {

void trace(std::string_view text) {
    if (const auto& sink = Application::current().options().traceSink)
        sink(std::string(text));
}

void deviceLog(std::string_view tag, std::string_view text) {
    // An entry stays on one line, so that a text from outside cannot pose as further entries.
    if (const auto& sink = Application::current().options().deviceLogSink)
        sink(replaceAll(replaceAll(std::string(tag) + ": " + std::string(text), "\n", "\\n"), "\r", "\\r"));
}

} // namespace runtime
