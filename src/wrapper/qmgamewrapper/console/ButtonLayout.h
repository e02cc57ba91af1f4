#pragma once

#include "runtime/display/Sprite.h"

namespace wrapper {

/// One row from the rectangle's top-left corner. It never wraps, whatever the rectangle's size.
class ButtonLayout {
public:
    ButtonLayout(runtime::Rect rect, double padding) : rect_(rect), padding_(padding) {}

    /// Gives the number of buttons now held.
    std::size_t addButton(runtime::DisplayObjectPtr btn);
    void attach(runtime::Sprite& parent) const;
    void layout() const;

private:
    runtime::Rect rect_;
    double padding_;
    std::vector<runtime::DisplayObjectPtr> buttons_;
};

} // namespace wrapper
