#pragma once

#include "gamemodule/engine/transitions/pageTurn/Page.h"

namespace gamemodule {

/// A page that turns about the horizontal centre line.
class PageV : public Page {
public:
    PageV(runtime::PicturePtr front, runtime::PicturePtr back)
        : Page(std::move(front), std::move(back), Direction::Down) {}
};

} // namespace gamemodule
