/*
 * Shows a log and a row of command buttons in a utility window. `createConsole` fills and places
 * the log field, then, if windows are supported, opens one and adds the controls below the log.
 * `log` appends to that same field, which exists from construction on, so it works with no window
 * too.
 */
#include "wrapper/qmgamewrapper/console/TestHarness.h"

#include "runtime/display/Stage.h"
#include "wrapper/qmgamewrapper/console/ButtonLayout.h"
#include "wrapper/qmgamewrapper/console/SimpleButton.h"

namespace wrapper {

using namespace runtime;

namespace {

constexpr Size WINDOW_SIZE{600, 800};
constexpr Rect CONSOLE{10, 10, 570, 570};
constexpr Size CONTROLS_SIZE{1024, 120};
constexpr double BUTTON_PADDING = 4;

TextFormat emphasis(Rgb color) {
    return {.size = 16, .color = color, .bold = true};
}

SpritePtr makeControls(const std::vector<CommandPtr>& commands) {
    auto controls = std::make_shared<Sprite>();
    const auto status = controls->addChild(std::make_shared<TextField>(emphasis(0x000000)));
    status->setText("Ready");
    // The text plus the gutter above and below it; the row of buttons starts where this ends.
    const double statusHeight = status->textHeight() + 2 * TextField::GUTTER;
    status->setSize(CONTROLS_SIZE.width, statusHeight);

    ButtonLayout row({0, statusHeight, CONTROLS_SIZE.width, CONTROLS_SIZE.height - statusHeight}, BUTTON_PADDING);
    for (const CommandPtr& command : commands)
        row.addButton(std::make_shared<SimpleButton>(command));
    row.attach(*controls);
    row.layout();
    return controls;
}

} // namespace

void TestHarness::createConsole(const std::vector<CommandPtr>& commands) {
    console_->setMultiline(true);
    console_->setBorder(0x000000);
    console_->setPosition(CONSOLE.x, CONSOLE.y);
    console_->setSize(CONSOLE.width, CONSOLE.height);
    console_->setText("[Sandbox Start]");
    if (!Window::supported())
        return;

    window_ = Window::openUtility({.title = "Test console", .size = WINDOW_SIZE, .resizable = false});
    Stage& stage = window_->stage();
    stage.setScaleMode(ScaleMode::NoScale);
    stage.setAlign(StageAlign::TopLeft);
    // `bottom()` is 10 + 570 = 580, so the 120-high controls end at 700, within the window's 800.
    stage.addChild(makeControls(commands))->setY(CONSOLE.bottom());
    stage.addChild(console_);
    window_->activate();
}

void TestHarness::log(std::string_view msg, int level) {
    // Taken before the append, so the red range covers just the new message and earlier ones keep
    // their format.
    const std::size_t begin = console_->length();
    console_->appendText("\n" + std::string(msg));
    if (level != 0)
        console_->setFormat(emphasis(0xFF0000), begin, console_->length());
    console_->setScrollLine(console_->lineCount());
}

} // namespace wrapper
