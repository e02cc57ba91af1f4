/*
 * Keeps buttons in the order added, hands them to a parent and sets them side by side.
 */
#include "wrapper/qmgamewrapper/console/ButtonLayout.h"

namespace wrapper {

using namespace runtime;

std::size_t ButtonLayout::addButton(DisplayObjectPtr btn) {
    buttons_.push_back(std::move(btn));
    return buttons_.size();
}

void ButtonLayout::attach(Sprite& parent) const {
    for (const auto& button : buttons_)
        parent.addChild(button);
}

void ButtonLayout::layout() const {
    double x = rect_.x;
    for (const auto& button : buttons_) {
        button->setPosition(x + padding_, rect_.y + padding_);
        // The right edge: two 50-wide buttons from x 0 with padding 4 start at 4 and 58.
        x = button->x() + button->width();
    }
}

} // namespace wrapper
