#pragma once

#include "runtime/core/Geometry.h"

#include <optional>
#include <string_view>

namespace runtime {

class KeyEvent;
class TextBox;
class TextField;

/// What the user's input does to a text field. Made for one action; points are in the field's coordinates.
class TextEditor {
public:
    TextEditor(TextField& field, TextBox& box) : field_(field), box_(box) {}

    void focusChanged(bool focused);
    void pressAt(Point point);
    void dragTo(Point point);
    void selectWord();
    /// Moves the caret, deletes, or works the clipboard.
    void pressKey(const KeyEvent& key);
    /// Replaces the selection of an editable field.
    void enter(std::string_view text);

    Rect caretBounds() const;

private:
    std::optional<std::size_t> destinationOf(const KeyEvent& key) const;
    /// The next boundary of a character or a word from the caret.
    std::size_t step(bool forward, bool byWord) const;
    void moveCaret(std::size_t index, bool selecting);
    void pressShortcut(int keyCode);
    void erase(bool forward, bool byWord);
    void replace(std::size_t begin, std::size_t end, std::string_view text);

    TextField& field_;
    TextBox& box_;
};

} // namespace runtime
