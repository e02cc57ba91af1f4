#pragma once

#include "gamemodule/engine/transitions/pageTurn/PageTurnTransition.h"

namespace gamemodule {

/// Turns about the vertical centre line.
class PageTurnHTransition : public PageTurnTransition {
public:
    PageTurnHTransition() : PageTurnTransition("3d Page Turn (Horizontal)", Page::Direction::Across) {}
};

} // namespace gamemodule
