/*
 * Builds a clickable button from two copies of a command's label, one as a shadow, over a rounded
 * gradient face, and runs the command on a click.
 */
#include "wrapper/qmgamewrapper/console/SimpleButton.h"

#include "runtime/display/input/PointerEvent.h"
#include "runtime/text/TextField.h"

namespace wrapper {

using namespace runtime;

namespace {

/// Of the label's size, on every side.
constexpr double MARGIN = 0.1;
constexpr double SHADOW_OFFSET = 2;

TextFieldPtr makeLabel(const std::string& text, Rgb color) {
    auto label = std::make_shared<TextField>(TextFormat{.size = 20, .color = color});
    label->setAutoSize(true);
    label->setMouseEnabled(false);
    label->setText(text);
    return label;
}

GradientFill gloss(double height) {
    return {
        .to = {0, height},
        .stops = {
            {0, 0x3DA745}, {15.0 / 255, 0xC6E8C4}, {130.0 / 255, 0xB4E1B3}, {135.0 / 255, 0x40913C}, {1, 0x276128}}};
}

} // namespace

SimpleButton::SimpleButton(CommandPtr cmd) {
    // Added before the label, so the label is drawn over it.
    const auto shadow = addChild(makeLabel(cmd->getLabel(), 0x2D2D2D));
    const auto label = addChild(makeLabel(cmd->getLabel(), 0xFFFFFF));
    const Size text = label->size();
    label->setPosition(text.width * MARGIN, text.height * MARGIN);
    shadow->setPosition(label->x() - SHADOW_OFFSET, label->y() + SHADOW_OFFSET);

    // A tenth of the text on both sides: a label of 100 by 20 gets a face of 120 by 24.
    const Rect face{0, 0, text.width * (1 + 2 * MARGIN), text.height * (1 + 2 * MARGIN)};
    const double cornerDiameter = text.height * 0.4;
    graphics().fillRoundRect(face, cornerDiameter / 2, gloss(face.height), Stroke{2, 0x1C501B});

    setMouseChildren(false);
    setButtonMode(true);
    // Moves `cmd` away, so the labels must be made before this.
    tap_ = addEventListener(PointerEvent::CLICK, [cmd = std::move(cmd)] { cmd->execute(); });
}

} // namespace wrapper
