#pragma once

#include "runtime/system/Window.h"
#include "runtime/text/TextField.h"
#include "wrapper/ui/ICommand.h"

#include <vector>

namespace wrapper {

/// The desktop test console: a window of its own with the log of the wrapper and the game, and a row of buttons.
class TestHarness {
public:
    /// Where the platform has no further windows the log is kept all the same.
    void createConsole(const std::vector<CommandPtr>& commands);
    /// A level other than 0 shows in bold red.
    void log(std::string_view msg, int level = 0);
    void dispose() {}

    const runtime::TextField& console() const { return *console_; }

private:
    runtime::TextFieldPtr console_ = std::make_shared<runtime::TextField>(runtime::TextFormat{.size = 10});
    std::unique_ptr<runtime::Window> window_;
};

} // namespace wrapper
