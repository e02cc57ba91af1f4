/*
 * Turns a widget's Qt events into calls on the stage's InputRouter, with positions mapped to stage
 * coordinates. The left mouse button and the first finger share press, move and release; pressed_
 * links these, so a release is passed on only after a press that began on the stage. Two fingers
 * give pinches and pans, each measured against the step before, and the wheel gives the same two
 * by notches. An event can count as handled although the stage hears nothing of it, as with a
 * right click.
 */
#include "runtime/system/qt/InputTranslator.h"

#include "runtime/display/Stage.h"
#include "runtime/display/input/InputRouter.h"
#include "runtime/imaging/qt/Conversions.h"
#include "runtime/text/TextEditor.h"
#include "runtime/text/TextField.h"

#include <QKeyEvent>
#include <algorithm>
#include <array>
#include <cmath>

namespace runtime {
namespace {

constexpr double WHEEL_NOTCH = 120;
constexpr double ZOOM_PER_NOTCH = 1.1;
constexpr double PIXELS_PER_NOTCH = 40;

struct KeyName {
    Qt::Key qt;
    int code;
};

constexpr std::array<KeyName, 14> KEY_NAMES{{
    {Qt::Key_Backspace, Key::BACKSPACE},
    {Qt::Key_Tab, Key::TAB},
    {Qt::Key_Return, Key::ENTER},
    {Qt::Key_Enter, Key::ENTER},
    {Qt::Key_Space, Key::SPACE},
    {Qt::Key_End, Key::END},
    {Qt::Key_Home, Key::HOME},
    {Qt::Key_Left, Key::LEFT},
    {Qt::Key_Up, Key::UP},
    {Qt::Key_Right, Key::RIGHT},
    {Qt::Key_Down, Key::DOWN},
    {Qt::Key_Delete, Key::DELETE},
    {Qt::Key_Escape, Key::BACK},
    {Qt::Key_Back, Key::BACK},
}};

/// 0 for a key that has no code.
int keyCodeOf(int key) {
    // Qt numbers digits and letters by their ASCII codes, letters as capitals whether or not Shift
    // is down, so they pass unchanged: Key_A is 65.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;
    const auto found = std::ranges::find(KEY_NAMES, key, &KeyName::qt);
    return found == KEY_NAMES.end() ? 0 : found->code;
}

/// A touchpad's fingers move the mouse pointer, and are heard through that.
bool isFromScreen(const QTouchEvent& event) {
    return event.deviceType() != QInputDevice::DeviceType::TouchPad;
}

} // namespace

bool InputTranslator::isPress(const QEvent& event) {
    if (event.type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(event);
        // Repeats of a held key do not count, nor do keys without a code, such as Shift alone.
        return !key.isAutoRepeat() && keyCodeOf(key.key()) != 0;
    }
    return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::TouchBegin;
}

bool InputTranslator::translate(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        translateButton(static_cast<const QMouseEvent&>(event));
        return true;
    case QEvent::MouseMove:
        move(static_cast<const QMouseEvent&>(event).position());
        return true;
    case QEvent::Leave:
        stage_.input().pointerLeft();
        return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (!isFromScreen(static_cast<const QTouchEvent&>(event)))
            return false;
        translateTouch(static_cast<const QTouchEvent&>(event));
        return true;
    case QEvent::Wheel:
        translateWheel(static_cast<const QWheelEvent&>(event));
        return true;
    case QEvent::NativeGesture:
        // Qt gives the change in zoom since the last event, so 0.05 becomes the factor 1.05.
        if (const auto& gesture = static_cast<const QNativeGestureEvent&>(event);
            gesture.gestureType() == Qt::ZoomNativeGesture)
            stage_.input().pinched(toStage(gesture.position()), 1 + gesture.value());
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        translateKey(static_cast<const QKeyEvent&>(event));
        return true;
    case QEvent::InputMethod:
        // Text still being composed is not passed on, just what the input method commits.
        stage_.input().textEntered(static_cast<const QInputMethodEvent&>(event).commitString().toStdString());
        return true;
    default:
        return false;
    }
}

Point InputTranslator::toStage(const QPointF& position) const {
    // A view matrix that cannot be inverted, as with a scale of zero, is replaced by a default
    // one.
    return stage_.viewMatrix().inverted().value_or(Matrix()).map(fromQt(position));
}

bool InputTranslator::isOnStage(const QPointF& position) const {
    return stage_.scaleMode() == ScaleMode::NoScale ||
           Rect{0, 0, stage_.stageWidth(), stage_.stageHeight()}.contains(toStage(position));
}

void InputTranslator::press(const QPointF& position) {
    pressed_ = isOnStage(position);
    if (pressed_)
        stage_.input().pointerPressed(toStage(position));
}

void InputTranslator::move(const QPointF& position) {
    // While a press is held, moves reach the stage even from beyond its edge, so a drag is not
    // broken off there. Without a press, a pointer out there has left the stage.
    if (pressed_ || isOnStage(position))
        stage_.input().pointerMoved(toStage(position));
    else
        stage_.input().pointerLeft();
}

void InputTranslator::release(const QPointF& position) {
    if (std::exchange(pressed_, false))
        stage_.input().pointerReleased(toStage(position));
}

void InputTranslator::leave() {
    pressed_ = false;
    stage_.input().pressCancelled();
    stage_.input().pointerLeft();
}

void InputTranslator::translateButton(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton)
        return;
    if (event.type() == QEvent::MouseButtonRelease) {
        release(event.position());
        return;
    }
    // Qt sends the second press of a double click as MouseButtonDblClick instead of
    // MouseButtonPress, so it is pressed here too. The press comes before the look at the focused
    // field, because it may move the focus.
    press(event.position());
    if (const auto field = stage_.input().focusedField(); field && event.type() == QEvent::MouseButtonDblClick)
        field->editor().selectWord();
}

void InputTranslator::translateTouch(const QTouchEvent& event) {
    if (event.type() == QEvent::TouchCancel || event.points().isEmpty()) {
        leave();
        return;
    }
    const QPointF position = event.points().front().position();
    if (event.type() == QEvent::TouchBegin) {
        // A finger lands without hovering first, so the pointer is brought to its place before the
        // press.
        move(position);
        press(position);
    }
    // A second finger ends the press and leaves pressed_ false, so the finger that stays behind
    // does not begin to drag.
    if (event.pointCount() > 1) {
        translateTwoFingers(event);
    } else if (event.type() == QEvent::TouchUpdate && pressed_) {
        move(position);
    }
    if (event.type() == QEvent::TouchEnd) {
        // Must precede leave, which clears pressed_ and would turn a tap into a cancelled press.
        release(position);
        leave();
    }
}

void InputTranslator::translateTwoFingers(const QTouchEvent& event) {
    // The press ends for whoever holds a button down, but it is no click.
    stage_.input().pressCancelled();
    release(event.points().front().position());

    const QEventPoint& first = event.points()[0];
    const QEventPoint& second = event.points()[1];
    const QLineF now(first.position(), second.position());
    // Stored before the early return below, so a step that is skipped still serves as the base for
    // the next one.
    const QLineF last = std::exchange(fingers_, now);
    // A finger that comes or goes starts the gesture anew.
    if (std::exchange(fingerIds_, {first.id(), second.id()}) != std::pair(first.id(), second.id()) ||
        event.isBeginEvent())
        return;

    const Point centre = toStage(now.center());
    // Fingers that were 100 apart and are now 110 apart give the factor 1.1. The lower limit of 1
    // keeps the division away from zero.
    if (last.length() >= 1 && now.length() >= 1 && last.length() != now.length())
        stage_.input().pinched(centre, now.length() / last.length());
    // Both centres are mapped before they are subtracted, so the distance is in stage units.
    if (last.center() != now.center())
        stage_.input().panned(centre, fromQt(toQt(centre) - toQt(toStage(last.center()))));
}

void InputTranslator::translateWheel(const QWheelEvent& event) {
    const Point position = toStage(event.position());
    // One notch is 120 units of angleDelta. A delta of 240 makes two notches: with Control a zoom
    // of 1.1 squared, or 1.21, and otherwise a pan of 80.
    const QPointF notches = QPointF(event.angleDelta()) / WHEEL_NOTCH;
    if (event.modifiers().testFlag(Qt::ControlModifier))
        stage_.input().pinched(position, std::pow(ZOOM_PER_NOTCH, notches.y()));
    else
        stage_.input().panned(position, fromQt(notches * PIXELS_PER_NOTCH));
}

void InputTranslator::translateKey(const QKeyEvent& event) {
    const bool down = event.type() == QEvent::KeyPress;
    // A key without a code goes on with code 0, because it may still type text, as a comma does.
    KeyEvent key(down ? KeyEvent::DOWN : KeyEvent::UP, keyCodeOf(event.key()));
    key.shift = event.modifiers().testFlag(Qt::ShiftModifier);
    key.control = event.modifiers().testFlag(Qt::ControlModifier);
    // A held back key must not leave one screen after another.
    if (event.isAutoRepeat() && (!down || key.keyCode == Key::BACK))
        return;

    // Backspace and Enter carry control characters as their text; these are held back, so such
    // keys act by their code alone. The test for empty text must come before front().
    const bool types =
        !key.control && !event.text().isEmpty() && event.text().front().category() != QChar::Other_Control;
    if (down)
        stage_.input().keyPressed(key, types ? event.text().toStdString() : "");
    else
        stage_.input().keyReleased(key);
}

} // namespace runtime
