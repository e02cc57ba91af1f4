/*
 * Each pointer report passes through trackPointer(), which notes the position, finds the target
 * and lets hover() send the enter and leave events before the report's own event goes out. Between
 * reports checkHover() repeats the search at the noted position. Keys go through sendKey() first,
 * and their default action follows unless a listener prevented it. Objects are remembered in
 * hovered_ and pressed_ by weak pointers, so an object that has gone reads as null and is not kept
 * alive between events.
 */
#include "runtime/display/input/InputRouter.h"

#include "runtime/core/time/Scheduler.h"
#include "runtime/display/Stage.h"
#include "runtime/display/input/GestureEvent.h"
#include "runtime/display/input/HitTest.h"
#include "runtime/display/input/PointerEvent.h"
#include "runtime/system/Application.h"
#include "runtime/text/TextEditor.h"
#include "runtime/text/TextField.h"

#include <algorithm>

namespace runtime {
namespace {

/// Things move under a resting pointer. Looking for them on every frame would be a quarter of an idle frame's work,
/// so that is done only for a while after the pointer's last event.
constexpr int ATTENTIVE_FRAMES = 30;
constexpr int FRAMES_BETWEEN_CHECKS = 6;

using Chain = std::vector<DisplayObjectPtr>;

// Runs from the target up to the root, and is empty for null. The strong references keep the
// objects alive while listeners change the tree.
Chain withAncestors(const DisplayObjectPtr& target) {
    Chain chain;
    for (DisplayObject* object = target.get(); object; object = object->parent())
        chain.push_back(object->shared());
    return chain;
}

bool holds(const Chain& chain, const DisplayObjectPtr& object) {
    return std::ranges::find(chain, object) != chain.end();
}

/// Null for any other object, and for a field whose text can be neither selected nor changed.
TextFieldPtr asInteractiveField(const DisplayObjectPtr& object) {
    auto field = std::dynamic_pointer_cast<TextField>(object);
    return field && (field->editable() || field->selectable()) ? field : nullptr;
}

} // namespace

InputRouter::InputRouter(Stage& stage) : stage_(stage) {}

void InputRouter::pointerMoved(Point position) {
    trackPointer(position)->dispatchEvent(PointerEvent(PointerEvent::MOVE, position));
    // A drag goes on in the field where it began, also when the pointer has left that field, until
    // a release or pressCancelled() clears pressed_.
    if (const auto field = asInteractiveField(pressed_.lock()))
        field->editor().dragTo(field->globalToLocal(position));
}

void InputRouter::pointerPressed(Point position) {
    const auto target = trackPointer(position);
    pressed_ = target;
    const auto field = asInteractiveField(target);
    if (field)
        field->editor().pressAt(field->globalToLocal(position));
    // A press beside the text hands over null to end a text field's focus, but leaves the focus
    // alone when it is on another kind of object. This comes before PRESS is sent, so a listener
    // that sets the focus has the last word.
    if (field || focusedField())
        stage_.setFocus(field);
    target->dispatchEvent(PointerEvent(PointerEvent::PRESS, position));
}

void InputRouter::pointerReleased(Point position) {
    const auto target = trackPointer(position);
    // The press is cleared and the comparison made before RELEASE is sent, so listeners cannot
    // affect the click. A pressed object that has gone gives null, which never equals the target,
    // as that is at least the stage.
    const bool clicked = std::exchange(pressed_, {}).lock() == target;
    target->dispatchEvent(PointerEvent(PointerEvent::RELEASE, position));
    if (clicked)
        target->dispatchEvent(PointerEvent(PointerEvent::CLICK, position));
}

void InputRouter::pointerLeft() {
    // Without this the next frame would find a target at the old position and send OVER again.
    frameCheck_.cancel();
    hover(nullptr);
}

void InputRouter::pinched(Point position, double factor) {
    GestureEvent event(GestureEvent::ZOOM);
    event.scaleX = event.scaleY = factor;
    sendGesture(event, position);
}

void InputRouter::panned(Point position, Point offset) {
    GestureEvent event(GestureEvent::PAN);
    event.offset = offset;
    sendGesture(event, position);
}

void InputRouter::keyPressed(KeyEvent event, std::string_view text) {
    if (!sendKey(event))
        return;
    // Text takes precedence over the key itself: a key that types something is entered as text and
    // never reaches pressKey().
    if (event.keyCode == Key::BACK)
        Application::current().backKeyPassed();
    else if (!text.empty())
        textEntered(text);
    else if (const auto field = focusedField())
        field->editor().pressKey(event);
}

void InputRouter::keyReleased(KeyEvent event) {
    sendKey(event);
}

void InputRouter::textEntered(std::string_view text) {
    if (const auto field = focusedField())
        field->editor().enter(text);
}

DisplayObjectPtr InputRouter::targetAt(Point position) const {
    return findPointerTarget(stage_, position).shared();
}

bool InputRouter::showsHandCursor() const {
    // A button's descendants show the hand too, hence the walk through the ancestors. A text field
    // under the pointer wins over a button that holds it.
    return !showsTextCursor() && std::ranges::any_of(withAncestors(hovered()), [](const DisplayObjectPtr& object) {
        const auto* sprite = dynamic_cast<const Sprite*>(object.get());
        return sprite && sprite->buttonMode();
    });
}

bool InputRouter::showsTextCursor() const {
    return asInteractiveField(hovered()) != nullptr;
}

TextFieldPtr InputRouter::focusedField() const {
    return std::dynamic_pointer_cast<TextField>(stage_.focus());
}

DisplayObjectPtr InputRouter::hovered() const {
    return hovered_.empty() ? nullptr : hovered_.front().lock();
}

DisplayObjectPtr InputRouter::trackPointer(Point position) {
    // Has to precede hover(), which puts position_ into the events it sends.
    position_ = position;
    framesAtRest_ = 0;
    if (!frameCheck_.active())
        frameCheck_ = Application::current().scheduler().onFrame(FramePhase::Update, [this] { checkHover(); });
    const auto target = targetAt(position);
    hover(target);
    return target;
}

void InputRouter::checkHover() {
    // Checks on frames 1 to 29 after the last pointer event, then on 30, 36, 42 and so on.
    if (++framesAtRest_ < ATTENTIVE_FRAMES || framesAtRest_ % FRAMES_BETWEEN_CHECKS == 0)
        hover(targetAt(position_));
}

void InputRouter::hover(const DisplayObjectPtr& target) {
    const auto former = hovered();
    // Null does not return here even when the former target is gone too, because ancestors still
    // living in hovered_ are owed a ROLL_OUT.
    if (target && target == former)
        return;
    Chain before;
    for (const auto& entry : hovered_) {
        if (auto object = entry.lock())
            before.push_back(std::move(object));
    }
    const Chain now = withAncestors(target);
    // Replaced before anything is sent, so a listener that asks for the cursor, or causes another
    // hover(), meets the new state.
    hovered_.assign(now.begin(), now.end());

    if (former)
        former->dispatchEvent(PointerEvent(PointerEvent::OUT, position_));
    // Leaving goes from the inside out and entering, below, from the outside in. When the pointer
    // passes from A to B, both children of P, A gets ROLL_OUT and B gets ROLL_OVER, while P and
    // the stage are in both chains and get neither.
    for (const auto& object : before) {
        if (!holds(now, object))
            object->dispatchEvent(PointerEvent(PointerEvent::ROLL_OUT, position_));
    }
    for (auto object = now.rbegin(); object != now.rend(); ++object) {
        if (!holds(before, *object))
            (*object)->dispatchEvent(PointerEvent(PointerEvent::ROLL_OVER, position_));
    }
    if (target)
        target->dispatchEvent(PointerEvent(PointerEvent::OVER, position_));
}

void InputRouter::sendGesture(GestureEvent& event, Point position) {
    event.stagePosition = position;
    if (stage_.gesturesEnabled())
        targetAt(position)->dispatchEvent(event);
}

bool InputRouter::sendKey(KeyEvent& event) {
    // The same event object goes to both, so a default prevented at the Application still counts
    // after the second dispatch.
    Application::current().dispatchEvent(event);
    if (!event.propagationStopped())
        (stage_.focus() ? *stage_.focus() : stage_).dispatchEvent(event);
    return !event.defaultPrevented();
}

} // namespace runtime
