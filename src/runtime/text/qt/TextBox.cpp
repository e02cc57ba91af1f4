/*
 * Holds a text field's content and settings, lays the text out, and paints it with its selection
 * and caret. Content changes pass through setStyled, which marks the layout as stale; layout()
 * rebuilds it only when next asked, also if the wrap width or the font choice has changed.
 * Scrolling, hit testing and painting all start from that layout and share firstLine and cornerOf,
 * so that a click meets the character that was drawn there. The fingerprint gathers what the
 * picture depends on.
 */
#include "runtime/text/qt/TextBox.h"

#include "runtime/core/time/Clock.h"
#include "runtime/imaging/qt/Conversions.h"
#include "runtime/text/TextField.h"

#include <QPainter>
#include <cmath>

namespace runtime {
namespace {

constexpr double GUTTER = TextField::GUTTER;
constexpr double CARET_WIDTH = 1.5;
constexpr double CARET_BLINK_PERIOD = 1000;
constexpr Rgb SELECTION_COLOR = 0x3D8BFF;
constexpr double SELECTION_ALPHA = 0.45;
/// How far swashes and accents may stand out from their line, in line heights.
constexpr double OVERHANG = 0.3;
constexpr double TOLERANCE = 1e-6;

std::u32string decode(std::string_view text) {
    return toQt(text).toStdU32String();
}

} // namespace

TextBox::TextBox(TextFormat format) : defaultFormat(std::move(format)), styled_({}, defaultFormat) {}

void TextBox::setText(std::string_view text, const TextFormat& format) {
    setStyled({decode(text), format});
    text_ = text;
    scrollX_ = 0;
}

void TextBox::replace(std::size_t begin, std::size_t end, std::string_view text, const TextFormat& format) {
    // The edit is made on a copy, so that setStyled can compare it with the present text and keep
    // the layout if they are equal.
    StyledText changed = styled_;
    changed.replace(begin, end, decode(text), format);
    setStyled(std::move(changed));
    text_ = QString::fromStdU32String(styled_.characters()).toStdString();
}

void TextBox::setFormat(const TextFormat& format, std::size_t begin, std::size_t end) {
    // `end` is limited first and `begin` then to it, as StyledText::replace needs them in order: 8
    // to 5 becomes the empty range at 5. On a text without characters, the format still goes to
    // its empty line.
    end = std::min(end, styled_.size());
    begin = std::min(begin, end);
    StyledText changed = styled_;
    changed.replace(begin, end, std::u32string_view(styled_.characters()).substr(begin, end - begin), format);
    setStyled(std::move(changed));
}

void TextBox::setStyled(StyledText styled) {
    if (styled == styled_)
        return;
    styled_ = std::move(styled);
    layoutIsStale_ = true;
    // Hashed once for each change, so that fingerprint() needn't go through the text.
    styledFingerprint_ = Fingerprint().add(std::hash<std::u32string>()(styled_.characters()));
    for (const auto& [end, format] : styled_.runs()) {
        styledFingerprint_.add(end, format.font, format.size, format.color, format.bold, format.italic, format.align,
                               format.leading);
    }
}

const TextLayout& TextBox::layout() const {
    // The width comes from givenSize and not from size(), which asks for the layout itself when
    // autoSize is on and would recurse without end.
    const TextLayout::Options options{wordWrap ? std::optional(givenSize.width - 2 * GUTTER) : std::nullopt,
                                      embedFonts};
    if (layoutIsStale_ || layout_->options() != options) {
        layout_ = TextLayout(styled_, options, layout_ ? &*layout_ : nullptr);
        layoutIsStale_ = false;
    }
    return *layout_;
}

Size TextBox::size() const {
    if (!autoSize)
        return givenSize;
    const Size text = layout().size();
    return {wordWrap ? givenSize.width : text.width + 2 * GUTTER, text.height + 2 * GUTTER};
}

std::size_t TextBox::firstLine() const {
    // An unscrolled box is answered without a layout.
    return scrollLine == 0 ? 0 : std::min(scrollLine, firstLineShowing(layout().lines().size() - 1));
}

/// The earliest line that can be at the top while `line` is wholly in the box.
std::size_t TextBox::firstLineShowing(std::size_t line) const {
    const auto lines = std::span(layout().lines());
    // The tolerance keeps a rounding error from pushing out a line that fits exactly.
    const double top = lines[line].bottom() - (size().height - 2 * GUTTER) - TOLERANCE;
    return std::ranges::lower_bound(lines.first(line), top, {}, &Line::top) - lines.begin();
}

std::span<const TextBox::Line> TextBox::shownLines() const {
    const auto lines = std::span(layout().lines()).subspan(firstLine());
    // The first line is drawn one gutter down, so this is the box's lower edge in layout
    // coordinates. A line that starts above it counts as shown, even if it is partly cut off.
    const double bottom = lines.front().top + size().height - GUTTER;
    return {lines.begin(), std::ranges::lower_bound(lines, bottom, {}, &Line::top)};
}

Point TextBox::cornerOf(const Line& line) const {
    // A 40 wide line in a box of 100 leaves 56 to spare, so centered it starts at 30 when
    // unscrolled. One that is too wide gets no indent, whatever its alignment.
    const double spare = std::max(size().width - 2 * GUTTER - line.width, 0.0);
    const double indent = line.align == TextAlign::Center ? spare / 2 : line.align == TextAlign::Right ? spare : 0;
    return {GUTTER + indent - scrollX_, GUTTER + line.top - layout().lines()[firstLine()].top};
}

void TextBox::select(std::size_t anchor, std::size_t caret) {
    anchor_ = std::min(anchor, styled_.size());
    caret_ = std::min(caret, styled_.size());
    // Restarts the blinking, so the caret is visible right after a move.
    caretMovedAt_ = elapsedTime();
}

void TextBox::scrollToCaret() {
    const std::size_t index = layout().lineOf(caret());
    // Moves the view no further than needed to show the caret's line whole; if that line is
    // already in view, nothing scrolls.
    scrollLine = std::clamp(firstLine(), firstLineShowing(index), index);
    if (wordWrap)
        return;
    const Line& line = layout().lines()[index];
    const double room = std::max(size().width - 2 * GUTTER, 0.0);
    const double x = TextLayout::xOf(line, caret());
    // Takes back scrolling that would leave a gap on the right after the text got shorter.
    scrollX_ = std::min(scrollX_, layout().size().width - room);
    // With room for 96 and the caret at 120, an unscrolled text moves to 24. The limit of 0 comes
    // last, because a text narrower than the box makes the value above negative.
    scrollX_ = std::max(std::clamp(scrollX_, x - room, x), 0.0);
}

Rect TextBox::caretBounds() const {
    const Line& line = layout().lines()[layout().lineOf(caret())];
    const Point corner = cornerOf(line);
    return {corner.x + TextLayout::xOf(line, caret()), corner.y, CARET_WIDTH, line.height};
}

std::size_t TextBox::indexAt(Point point) const {
    const auto& lines = layout().lines();
    const double y = point.y - GUTTER + lines[firstLine()].top;
    // The search begins at the second line, so a point above the text falls to the first line, and
    // one below it to the last.
    const Line& line = *(std::ranges::upper_bound(lines.begin() + 1, lines.end(), y, {}, &Line::top) - 1);
    return TextLayout::indexAt(line, point.x - cornerOf(line).x);
}

bool TextBox::caretShows() const {
    return focused && editable && anchor() == caret() &&
           std::fmod(elapsedTime() - caretMovedAt_, CARET_BLINK_PERIOD) < CARET_BLINK_PERIOD / 2;
}

Rect TextBox::paintedBounds() const {
    if (background || border || focused)
        return bounds();
    if (styled_.size() == 0)
        return {};
    Rect ink;
    for (const Line& line : shownLines()) {
        const Point corner = cornerOf(line);
        // The words of a justified line may be spread over the box, beyond the line's own width.
        const double width = line.align == TextAlign::Justify ? size().width : line.width;
        const double overhang = line.height * OVERHANG;
        ink = ink.united({corner.x - overhang, corner.y - overhang, width + 2 * overhang, line.height + 2 * overhang});
    }
    return ink.intersected(bounds());
}

Fingerprint TextBox::fingerprint() const {
    // Lies outside the six-digit colors, so having no background differs from having a white one.
    constexpr Rgb NONE = 0xFFFFFFFF;
    Fingerprint print = Fingerprint().add(styledFingerprint_, bounds(), wordWrap, embedFonts, firstLine(), scrollX_,
                                          background.value_or(NONE), border.value_or(NONE));
    // Selection and blinking count only with the focus; without it, they leave the fingerprint as
    // it is.
    return focused ? print.add(anchor(), caret(), caretShows()) : print;
}

void TextBox::paint(QPainter& painter, Smoothing) const {
    const QRectF box = toQt(bounds());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, !isUpright(painter.transform()));
    if (background)
        painter.fillRect(box, toColor(*background));
    if (border) {
        painter.setPen(QPen(toColor(*border), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // Half a unit inwards, the stroke of width 1 lies wholly inside the box and is not halved
        // by its edge.
        painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    }

    // Intersecting keeps any clip the caller has already set.
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Line& line : shownLines()) {
        // The selection goes beneath the line's text, so it doesn't tint the letters.
        if (focused)
            paintSelection(painter, line);
        TextLayout::paint(painter, line, cornerOf(line));
    }
    if (caretShows())
        painter.fillRect(toQt(caretBounds()), toColor(styled_.runAt(caret())->format.color));
    painter.restore();
}

void TextBox::paintSelection(QPainter& painter, const Line& line) const {
    const auto [begin, end] = selection();
    const double left = TextLayout::xOf(line, begin);
    const Point corner = cornerOf(line);
    // Runs for each shown line; where both ends of the selection get the same x, the rectangle is
    // empty and nothing is filled.
    painter.fillRect(QRectF(corner.x + left, corner.y, TextLayout::xOf(line, end) - left, line.height),
                     toColor(SELECTION_COLOR, SELECTION_ALPHA));
}

} // namespace runtime
