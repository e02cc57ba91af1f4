#pragma once

#include "gamemodule/engine/transitions/pageTurn/PageTurnTransition.h"

namespace gamemodule {

/// Turns about the horizontal centre line.
class PageTurnVTransition : public PageTurnTransition {
public:
    PageTurnVTransition() : PageTurnTransition("3d Page Turn (Vertical)", Page::Direction::Down) {}
};

} // namespace gamemodule
