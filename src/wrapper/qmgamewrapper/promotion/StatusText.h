#pragma once

#include "runtime/text/TextField.h"

namespace wrapper {

/// What stands in the middle of a web page's area while the page does not.
class StatusText : public runtime::TextField {
public:
    explicit StatusText(const runtime::Rect& area);

    void say(std::string_view message);

private:
    runtime::Point centre_;
};

} // namespace wrapper
