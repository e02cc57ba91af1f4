/*
 * Fits the authored area into a view and holds the stage's focus, full screen state and input
 * router. Scale mode and view size both pass through setView(), which sends RESIZE only if the
 * stage's width or height differs afterwards, and viewMatrix() derives scale and offset from them
 * on each call. Sizes go through usable() before they are stored, which keeps the divisions in
 * viewMatrix() away from zero.
 */
#include "runtime/display/Stage.h"

#include "runtime/core/time/Scheduler.h"
#include "runtime/display/Numbers.h"
#include "runtime/display/input/InputRouter.h"
#include "runtime/system/Application.h"
#include "runtime/text/TextEditor.h"
#include "runtime/text/TextField.h"

#include <array>

namespace runtime {
namespace {

/// For each StageAlign, the share of the spare room that lies left of and above the stage.
constexpr std::array<Point, 9> ALIGNMENT_SHARES{
    {{0.5, 0.5}, {0.5, 0}, {0.5, 1}, {0, 0.5}, {1, 0.5}, {0, 0}, {1, 0}, {0, 1}, {1, 1}}};

// A side that is 0, negative or NaN becomes 1.
Size usable(Size size) {
    return {heldBetween(size.width, 1, Picture::MAX_SIDE), heldBetween(size.height, 1, Picture::MAX_SIDE)};
}

void tellFocus(const DisplayObjectPtr& object, bool focused) {
    if (const auto field = std::dynamic_pointer_cast<TextField>(object))
        field->editor().focusChanged(focused);
}

} // namespace

std::string_view toText(ScaleMode mode) {
    constexpr std::array<std::string_view, 4> NAMES{"showAll", "exactFit", "noBorder", "noScale"};
    return NAMES.at(static_cast<std::size_t>(mode));
}

Stage::Stage(Size authoredSize, Rgb background)
    : authoredSize_(usable(authoredSize)), viewSize_(authoredSize_), background_(background),
      input_(std::make_unique<InputRouter>(*this)) {}

Stage::~Stage() = default;

double Stage::stageWidth() const {
    return (scaleMode_ == ScaleMode::NoScale ? viewSize_ : authoredSize_).width;
}

double Stage::stageHeight() const {
    return (scaleMode_ == ScaleMode::NoScale ? viewSize_ : authoredSize_).height;
}

void Stage::setScaleMode(ScaleMode mode) {
    setView(mode, viewSize_);
}

void Stage::setViewSize(Size size) {
    setView(scaleMode_, usable(size));
}

void Stage::setView(ScaleMode mode, Size size) {
    // With 800 by 600 authored and a view of 1000 by 600, going from ShowAll to NoScale changes
    // the width from 800 to 1000 and sends RESIZE; a new view size under ShowAll sends nothing.
    const Size before{stageWidth(), stageHeight()};
    scaleMode_ = mode;
    viewSize_ = size;
    if (before != Size{stageWidth(), stageHeight()})
        dispatchEvent(Event(RESIZE));
}

double Stage::frameRate() const {
    return Application::current().scheduler().frameRate();
}

void Stage::setFrameRate(double framesPerSecond) {
    Application::current().scheduler().setFrameRate(framesPerSecond);
}

void Stage::setFullScreen(bool fullScreen) {
    if (std::exchange(fullScreen_, fullScreen) != fullScreen)
        dispatchEvent(Event(FULL_SCREEN));
}

Matrix Stage::viewMatrix() const {
    Point scale{viewSize_.width / authoredSize_.width, viewSize_.height / authoredSize_.height};
    if (scaleMode_ == ScaleMode::ShowAll)
        scale.x = scale.y = std::min(scale.x, scale.y);
    else if (scaleMode_ == ScaleMode::NoBorder)
        scale.x = scale.y = std::max(scale.x, scale.y);
    else if (scaleMode_ == ScaleMode::NoScale)
        scale = {1, 1};

    const Point share = ALIGNMENT_SHARES.at(static_cast<std::size_t>(align_));
    // With 800 by 600 authored in a view of 1000 by 600, ShowAll picks scale 1, and Centre puts
    // half of the spare 200 on the left, an offset of 100. NoBorder picks 1.25, so the spare
    // height is 600 - 750, and the offset of -75 crops top and bottom alike.
    return Matrix::scaling(scale.x, scale.y)
        .then(Matrix::translation((viewSize_.width - authoredSize_.width * scale.x) * share.x,
                                  (viewSize_.height - authoredSize_.height * scale.y) * share.y));
}

void Stage::setFocus(const DisplayObjectPtr& object) {
    const DisplayObjectPtr next = object && contains(*object) ? object : nullptr;
    const DisplayObjectPtr former = focus();
    if (next == former)
        return;
    focus_ = next;
    tellFocus(former, false);
    // Telling the former field may have moved the focus again, and then the next one must not hear
    // that it has it.
    if (focus() == next)
        tellFocus(next, true);
}

PicturePtr Stage::snapshot() const {
    auto picture = Picture::create(toInt(stageWidth()), toInt(stageHeight()), false, background_);
    picture->draw(*this);
    return picture;
}

} // namespace runtime
