/*
 * Shows log lines in a text field that appears with each new line and shrinks by tapping.
 */
#include "wrapper/ui/DebugPanel.h"

#include "runtime/core/Text.h"
#include "runtime/display/input/PointerEvent.h"

namespace wrapper {

using namespace runtime;

namespace {

constexpr double SIDE = 600;
constexpr std::size_t CHARACTERS_PER_TAP = 500;

} // namespace

DebugPanel::DebugPanel() : TextField({.color = 0xFF0000}) {
    setSize(SIDE, SIDE);
    setBackground(0xFFFFFF);
    setMultiline(true);
    setWordWrap(true);
    setSelectable(false);
    tap_ = addEventListener(PointerEvent::CLICK, [this] { dropOldest(); });
}

void DebugPanel::addLine(std::string_view line) {
    appendText(std::string(line) + "\n");
    setVisible(true);
}

// With 1200 characters, taps leave 700, then 200, then none, which hides the panel until the next
// addLine().
void DebugPanel::dropOldest() {
    setText(dropCharacters(text(), CHARACTERS_PER_TAP));
    setVisible(!text().empty());
}

} // namespace wrapper
