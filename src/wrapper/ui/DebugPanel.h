#pragma once

#include "runtime/text/TextField.h"

namespace wrapper {

/// The debug log on the screen. Each tap drops the oldest part of the text, and the last one hides the panel.
class DebugPanel : public runtime::TextField {
public:
    DebugPanel();

    void addLine(std::string_view line);

private:
    void dropOldest();

    runtime::Handle tap_;
};

} // namespace wrapper
