#pragma once

#include "runtime/display/Sprite.h"
#include "wrapper/ui/ICommand.h"

namespace wrapper {

/// A green button, as large as its command's label needs.
class SimpleButton : public runtime::Sprite {
public:
    explicit SimpleButton(CommandPtr cmd);

    /// Stops listening for taps.
    void dispose() { tap_.cancel(); }

private:
    runtime::Handle tap_;
};

} // namespace wrapper
