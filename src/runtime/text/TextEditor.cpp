/*
 * Turns focus changes, pointer presses, keys and entered text into changes of a text field's
 * selection and content. Caret movement goes through moveCaret, which also scrolls the caret into
 * view. Typing, pasting, cutting and deleting all end in the private replace, the one place that
 * checks whether the field is editable and that reports the change. Indices count code points, so
 * text is converted wherever Qt counts in UTF-16 units.
 */
#include "runtime/text/TextEditor.h"

#include "runtime/display/input/KeyEvent.h"
#include "runtime/imaging/qt/Conversions.h"
#include "runtime/text/TextField.h"
#include "runtime/text/qt/TextBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextBoundaryFinder>

namespace runtime {
namespace {

/// In UTF-16 units; bounds what one paste can bring in.
constexpr qsizetype LONGEST_ENTRY = 100000;

QString part(const TextBox& box, std::size_t begin, std::size_t end) {
    return QString::fromStdU32String(box.styled().characters().substr(begin, end - begin));
}

/// Without control characters; a field of one line gets spaces for line breaks.
std::string cleaned(std::string_view text, bool multiline) {
    // The cut comes first, so the later steps work on a bounded text. "\r\n" must go before the
    // lone '\r', or one line break would become two.
    QString entry = toQt(text).left(LONGEST_ENTRY).replace("\r\n", "\n").replace('\r', '\n').replace('\t', ' ');
    if (!multiline)
        entry.replace('\n', ' ');
    entry.removeIf([](QChar unit) { return unit != '\n' && unit.category() == QChar::Other_Control; });
    return entry.toStdString();
}

} // namespace

void TextEditor::focusChanged(bool focused) {
    box_.focused = focused;
    // Selecting the same range again changes no index but restarts the caret's blinking.
    box_.select(box_.anchor(), box_.caret());
    field_.dispatchEvent(Event(focused ? TextField::FOCUS_IN : TextField::FOCUS_OUT, true));
}

void TextEditor::pressAt(Point point) {
    moveCaret(box_.indexAt(point), false);
}

void TextEditor::dragTo(Point point) {
    moveCaret(box_.indexAt(point), true);
}

void TextEditor::selectWord() {
    const std::u32string& characters = box_.styled().characters();
    auto [begin, end] = box_.selection();
    // Grows the present selection both ways: in "one two", a caret at 5 becomes the selection from
    // 4 to 7.
    while (begin > 0 && QChar::isLetterOrNumber(characters[begin - 1]))
        --begin;
    while (end < characters.size() && QChar::isLetterOrNumber(characters[end]))
        ++end;
    box_.select(begin, end);
}

void TextEditor::pressKey(const KeyEvent& key) {
    if (const auto destination = destinationOf(key))
        moveCaret(*destination, key.shift);
    else if (key.keyCode == Key::BACKSPACE || key.keyCode == Key::DELETE)
        erase(key.keyCode == Key::DELETE, key.control);
    else if (key.keyCode == Key::ENTER && box_.multiline)
        enter("\n");
    else if (key.control)
        pressShortcut(key.keyCode);
}

void TextEditor::enter(std::string_view text) {
    // Input of which nothing is left after cleaning is ignored, so it doesn't delete the
    // selection.
    if (const std::string entry = cleaned(text, box_.multiline); !entry.empty())
        replace(box_.selection().first, box_.selection().second, entry);
}

Rect TextEditor::caretBounds() const {
    return box_.caretBounds();
}

std::optional<std::size_t> TextEditor::destinationOf(const KeyEvent& key) const {
    const auto [begin, end] = box_.selection();
    // An arrow key without shift first collapses a selection to its left or right edge instead of
    // stepping on from the caret.
    const bool collapses = begin != end && !key.shift;
    const auto& lines = box_.layout().lines();
    const std::size_t line = box_.layout().lineOf(box_.caret());
    const Rect caret = box_.caretBounds();
    const auto inLine = [&](std::size_t other) {
        // Keeps the caret's x and aims one unit below the top of the other line, so that the point
        // falls within that line and not on its edge.
        return box_.indexAt({caret.x, caret.y + lines[other].top - lines[line].top + 1});
    };

    switch (key.keyCode) {
    case Key::LEFT:
        return collapses ? begin : step(false, key.control);
    case Key::RIGHT:
        return collapses ? end : step(true, key.control);
    case Key::UP:
        return line == 0 ? 0 : inLine(line - 1);
    case Key::DOWN:
        return line + 1 == lines.size() ? field_.length() : inLine(line + 1);
    case Key::HOME:
        return key.control ? 0 : lines[line].begin;
    case Key::END:
        // The end of a wrapped line is the start of the next one, so the caret stops before it.
        return key.control || line + 1 == lines.size() ? field_.length()
                                                       : std::min(lines[line].end, lines[line + 1].begin - 1);
    default:
        return std::nullopt;
    }
}

std::size_t TextEditor::step(bool forward, bool byWord) const {
    const QString text = part(box_, 0, field_.length());
    QTextBoundaryFinder finder(byWord ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(part(box_, 0, box_.caret()).size());
    qsizetype position = 0;
    do {
        // By word, boundaries that start no word are passed over: from 0 in "one two" the caret
        // goes to 4, not to 3. The finder gives -1 when no boundary is left.
        position = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
    } while (byWord && position >= 0 && !(finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem));

    if (position < 0)
        return forward ? field_.length() : 0;
    return text.first(position).toStdU32String().size();
}

void TextEditor::moveCaret(std::size_t index, bool selecting) {
    box_.select(selecting ? box_.anchor() : index, index);
    box_.scrollToCaret();
}

void TextEditor::pressShortcut(int keyCode) {
    const auto [begin, end] = box_.selection();
    // Copying comes before the deletion below, as cutting does both. In a field that isn't
    // editable, cutting therefore only copies.
    if ((keyCode == 'C' || keyCode == 'X') && begin != end)
        QGuiApplication::clipboard()->setText(part(box_, begin, end));

    if (keyCode == 'A')
        box_.select(0, field_.length());
    else if (keyCode == 'X')
        replace(begin, end, {});
    else if (keyCode == 'V')
        enter(QGuiApplication::clipboard()->text().toStdString());
}

void TextEditor::erase(bool forward, bool byWord) {
    auto [begin, end] = box_.selection();
    if (begin == end)
        (forward ? end : begin) = step(forward, byWord);
    replace(begin, end, {});
}

void TextEditor::replace(std::size_t begin, std::size_t end, std::string_view text) {
    if (!box_.editable || (begin == end && text.empty()))
        return;
    // The caret is placed by what follows the edit, which needs no count of the code points in
    // `text`. If 5 to 6 of 10 characters become "abc", 4 follow, the new length is 12 and the
    // caret lands at 8.
    const std::size_t following = field_.length() - end;
    // Inserted text continues the format of the character before it, while replaced text hands on
    // the format of its first character. This is a copy, because the edit rebuilds the runs.
    const TextFormat format = field_.formatAt(begin == end && begin > 0 ? begin - 1 : begin);
    box_.replace(begin, end, text, format);
    moveCaret(field_.length() - following, false);
    field_.dispatchEvent(Event(Event::CHANGE, true));
}

} // namespace runtime
