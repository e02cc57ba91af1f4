#pragma once

#include "gamemodule/engine/transitions/core/TransitionBase.h"
#include "gamemodule/engine/transitions/pageTurn/Page.h"

#include <array>

namespace gamemodule {

/// The right or lower half of the outgoing picture turns over like the page of a book.
class PageTurnTransition : public TransitionBase {
public:
    void run() override;
    void update() override;
    void stop() override;

    /// The strips' angles, each in radians relative to the one before, when the page has turned by `degrees`.
    static std::array<double, Page::NUM_COLS> stripAngles(double degrees);

protected:
    PageTurnTransition(std::string transitionName, Page::Direction direction)
        : TransitionBase(std::move(transitionName)), direction_(direction) {}

private:
    Page::Direction direction_;
    std::shared_ptr<Page> page_;
};

} // namespace gamemodule
