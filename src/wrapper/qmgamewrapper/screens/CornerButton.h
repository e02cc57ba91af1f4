#pragma once

#include "runtime/display/Sprite.h"

#include <string>

namespace wrapper {

/// A picture that a service lays over the game's main menu, and that can be tapped.
class CornerButton : public runtime::Sprite {
public:
    /// `name` also names its picture, the packaged file "buttons/<name>.png". Without that the button is empty.
    CornerButton(const std::string& name, runtime::Callback<> onTap);

    /// Goes above everything that is on the stage now; removeFromParent() hides it.
    void show();

private:
    runtime::Handle tap_;
};

} // namespace wrapper
