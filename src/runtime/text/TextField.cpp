/*
 * Offers a text box to the program as a display object. The state lives in the TextBox, which is
 * also the artwork that gets drawn, so the methods here mostly check or clamp a value and pass it
 * on. Setters reach the box through changing, which notes a display change, while getters read it
 * directly. Sizes and line counts come from the box's layout, which is brought up to date when
 * asked for.
 */
#include "runtime/text/TextField.h"

#include "runtime/display/Numbers.h"
#include "runtime/display/Revision.h"
#include "runtime/text/TextEditor.h"
#include "runtime/text/qt/TextBox.h"

namespace runtime {
namespace {

constexpr double LONGEST_SIDE = 1e6;

TextBox& changing(TextBox& box) {
    noteDisplayChange();
    return box;
}

} // namespace

TextField::TextField(TextFormat format) : box_(std::make_unique<TextBox>(std::move(format))) {}

// Defined here because TextBox is incomplete in the header, where unique_ptr could not delete it.
TextField::~TextField() = default;

const std::string& TextField::text() const {
    return box_->text();
}

void TextField::setText(std::string_view text) {
    // The exchange stands first so that the flag is cleared on every call. A new default format
    // lets even an unchanged text through, which then takes that format.
    if (std::exchange(box_->defaultFormatIsNew, false) || text != box_->text())
        changing(*box_).setText(text, box_->defaultFormat);
}

void TextField::appendText(std::string_view text) {
    changing(*box_).replace(length(), length(), text, box_->defaultFormat);
}

std::size_t TextField::length() const {
    return box_->styled().size();
}

const TextFormat& TextField::defaultFormat() const {
    return box_->defaultFormat;
}

void TextField::setDefaultFormat(TextFormat format) {
    if (format == box_->defaultFormat)
        return;
    box_->defaultFormat = std::move(format);
    box_->defaultFormatIsNew = true;
    // Present characters keep their format until the next setText. An empty text has none to keep,
    // so its line takes the new format at once.
    if (length() == 0)
        setText({});
}

void TextField::setFormat(const TextFormat& format) {
    changing(*box_).setFormat(format, 0, length());
}

void TextField::setFormat(const TextFormat& format, std::size_t begin, std::size_t end) {
    changing(*box_).setFormat(format, begin, end);
}

const TextFormat& TextField::formatAt(std::size_t index) const {
    return box_->styled().runAt(index)->format;
}

Size TextField::size() const {
    return box_->size();
}

void TextField::setSize(double width, double height) {
    changing(*box_).givenSize = {heldBetween(width, 0, LONGEST_SIDE), heldBetween(height, 0, LONGEST_SIDE)};
}

void TextField::setAutoSize(bool enabled) {
    // Fixes the box at the size it has now. This must come before autoSize is cleared, since
    // size() depends on it.
    if (!enabled)
        changing(*box_).givenSize = size();
    changing(*box_).autoSize = enabled;
}

double TextField::textWidth() const {
    return box_->layout().size().width;
}

double TextField::textHeight() const {
    return length() == 0 ? 0 : box_->layout().size().height;
}

int TextField::lineCount() const {
    return static_cast<int>(box_->layout().lines().size());
}

int TextField::scrollLine() const {
    return static_cast<int>(box_->firstLine());
}

void TextField::setScrollLine(int line) {
    changing(*box_).scrollLine = static_cast<std::size_t>(std::max(line, 0));
    box_->scrollLine = box_->firstLine();
}

void TextField::setWordWrap(bool enabled) {
    changing(*box_).wordWrap = enabled;
}

void TextField::setMultiline(bool enabled) {
    changing(*box_).multiline = enabled;
}

void TextField::setEmbedFonts(bool enabled) {
    changing(*box_).embedFonts = enabled;
}

bool TextField::selectable() const {
    return box_->selectable;
}

void TextField::setSelectable(bool enabled) {
    changing(*box_).selectable = enabled;
}

bool TextField::editable() const {
    return box_->editable;
}

void TextField::setEditable(bool enabled) {
    changing(*box_).editable = enabled;
}

void TextField::setBackground(std::optional<Rgb> color) {
    changing(*box_).background = color;
}

void TextField::setBorder(std::optional<Rgb> color) {
    changing(*box_).border = color;
}

std::pair<std::size_t, std::size_t> TextField::selection() const {
    return box_->selection();
}

void TextField::setSelection(std::size_t begin, std::size_t end) {
    changing(*box_).select(begin, end);
}

Rect TextField::contentBounds() const {
    return box_->bounds();
}

const Artwork* TextField::artwork() const {
    return box_.get();
}

TextEditor TextField::editor() {
    // The editor works on the box directly, so the change is noted as it is handed out, even if
    // its action then alters nothing.
    return {*this, changing(*box_)};
}

} // namespace runtime
