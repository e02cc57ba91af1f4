#pragma once

#include "runtime/display/Clip.h"

#include <memory>

namespace gamemodule {

class HiddenObjectInterface;

/// Brings the hidden-object play into the engine. It shows nothing itself: menus host its elements, which are
/// registered as "hiddenObject" and "itemList".
class HiddenObjectGame : public runtime::Clip {
public:
    HiddenObjectGame();

    const std::shared_ptr<HiddenObjectInterface> hoInterface;

private:
    runtime::Handle endAction_;
};

} // namespace gamemodule
