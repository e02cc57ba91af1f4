/*
 * Shows a message centred on an area.
 */
#include "wrapper/qmgamewrapper/promotion/StatusText.h"

#include <cmath>

namespace wrapper {

using namespace runtime;

StatusText::StatusText(const Rect& area)
    : TextField({.font = "Arial", .size = 14, .bold = true, .align = TextAlign::Center}), centre_(area.centre()) {
    setMultiline(true);
    setAutoSize(true);
    setSelectable(false);
}

void StatusText::say(std::string_view message) {
    setText(message);
    // The text is set first because autosizing changes the size: centre x 160 and width 101 give
    // 109.5, rounded to 110.
    setPosition(std::round(centre_.x - width() / 2), std::round(centre_.y - height() / 2));
}

} // namespace wrapper
