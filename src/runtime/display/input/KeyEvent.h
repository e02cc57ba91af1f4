#pragma once

#include "runtime/core/events/Event.h"

namespace runtime {

/// Letters and digits have the code of their upper-case ASCII character.
namespace Key {
inline constexpr int BACKSPACE = 8;
inline constexpr int TAB = 9;
inline constexpr int ENTER = 13;
inline constexpr int SPACE = 32;
inline constexpr int END = 35;
inline constexpr int HOME = 36;
inline constexpr int LEFT = 37;
inline constexpr int UP = 38;
inline constexpr int RIGHT = 39;
inline constexpr int DOWN = 40;
inline constexpr int DELETE = 46;
/// The device's back key; Escape on a keyboard.
inline constexpr int BACK = 16777238;
} // namespace Key

/// Goes to the Application first and then, unless it was stopped there, to the focused object (or the stage), from
/// which it bubbles. Preventing the default keeps it from the text field in focus and from the system.
class KeyEvent : public Event {
public:
    static constexpr EventType<KeyEvent> DOWN{"keyDown"};
    static constexpr EventType<KeyEvent> UP{"keyUp"};

    KeyEvent(std::string_view type, int keyCode) : Event(type, true, true), keyCode(keyCode) {}

    int keyCode;
    bool shift = false;
    bool control = false;
};

} // namespace runtime
