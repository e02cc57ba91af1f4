/*
 * Holds a field's text with its formats, its selection, its scroll position and its look, and
 * answers questions about size, caret and painting from a line layout that it caches. The caret
 * and the anchor are stored as they were set and limited to the text when read. The options are
 * plain public members, while text, formats and selection change through methods.
 */
#pragma once

#include "runtime/display/qt/Artwork.h"
#include "runtime/text/StyledText.h"
#include "runtime/text/qt/TextLayout.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace runtime {

/// The state of a text field, and how it is laid out and painted.
class TextBox : public Artwork {
public:
    explicit TextBox(TextFormat format);

    const std::string& text() const { return text_; }
    const StyledText& styled() const { return styled_; }
    void setText(std::string_view text, const TextFormat& format);
    void replace(std::size_t begin, std::size_t end, std::string_view text, const TextFormat& format);
    void setFormat(const TextFormat& format, std::size_t begin, std::size_t end);

    const TextLayout& layout() const;
    Size size() const;
    std::size_t firstLine() const;

    // Limited on reading, so a caret left over from a longer text counts as the end: a stored 12
    // reads as 5 in a text of 5 characters.
    std::size_t caret() const { return std::min(caret_, styled_.size()); }
    std::size_t anchor() const { return std::min(anchor_, styled_.size()); }
    // In text order, whichever way the selection was made: anchor 7 and caret 3 give {3, 7}. Equal
    // ends mean that nothing is selected.
    std::pair<std::size_t, std::size_t> selection() const { return std::minmax({anchor(), caret()}); }
    void select(std::size_t anchor, std::size_t caret);
    void scrollToCaret();
    Rect caretBounds() const;
    /// The place in the text that is nearest to a point of the box.
    std::size_t indexAt(Point point) const;

    Rect bounds() const override { return {0, 0, size().width, size().height}; }
    Rect paintedBounds() const override;
    Fingerprint fingerprint() const override;
    void paint(QPainter& painter, Smoothing smoothing) const override;
    bool costly() const override { return true; }

    TextFormat defaultFormat;
    /// The default format has changed since the text was set.
    bool defaultFormatIsNew = false;
    Size givenSize{100, 100};
    bool autoSize = false;
    bool wordWrap = false;
    bool multiline = false;
    bool embedFonts = false;
    bool selectable = true;
    bool editable = false;
    bool focused = false;
    std::optional<Rgb> background;
    std::optional<Rgb> border;
    std::size_t scrollLine = 0;

private:
    using Line = TextLayout::Line;

    void setStyled(StyledText styled);
    std::size_t firstLineShowing(std::size_t line) const;
    std::span<const Line> shownLines() const;
    Point cornerOf(const Line& line) const;
    bool caretShows() const;
    void paintSelection(QPainter& painter, const Line& line) const;

    std::string text_;
    // Caret and anchor are places in this text, whose characters are UTF-32, so they are not byte
    // offsets into text_.
    StyledText styled_;
    Fingerprint styledFingerprint_;
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
    double caretMovedAt_ = 0;
    double scrollX_ = 0;
    // Mutable, so that const members can fill it. Empty until a layout has been built.
    mutable std::optional<TextLayout> layout_;
    mutable bool layoutIsStale_ = true;
};

} // namespace runtime
