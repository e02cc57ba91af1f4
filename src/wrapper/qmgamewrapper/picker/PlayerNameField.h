#pragma once

#include "runtime/text/TextField.h"

#include <string>

namespace wrapper {

/// The picker's greeting, which turns into the player's name while it is edited. Entering the build's developer name
/// reveals the device id.
class PlayerNameField {
public:
    void bind(const runtime::TextFieldPtr& field);
    void bindDeviceId(const runtime::TextFieldPtr& field);

private:
    void setName(std::string name);
    void greet();
    void revealDeviceIdTo(std::string_view name);

    std::string name_;
    runtime::TextFieldPtr field_;
    runtime::TextFieldPtr deviceIdField_;
    runtime::HandleSet listeners_;
};

} // namespace wrapper
