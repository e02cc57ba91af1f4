/*
 * Splits a styled text into paragraphs, has Qt shape each of them, and stacks the resulting lines
 * from top to bottom in units. The constructor cuts off one paragraph after another, takes it from
 * the former layout or shapes it, and passes it to addLines(). A line keeps a bare pointer to its
 * paragraph, through which measuring and painting get back to Qt's line, so a layout that holds
 * the paragraph must still exist then. Callers' indices count characters of the whole text, while
 * Qt counts UTF-16 units within a paragraph; positionOf() and indexOf() convert between them.
 */
#include "runtime/text/qt/TextLayout.h"

#include "runtime/display/Numbers.h"
#include "runtime/display/PaintStatistics.h"
#include "runtime/imaging/qt/Conversions.h"
#include "runtime/text/FontLibrary.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

namespace runtime {
namespace {

/// Every paragraph is shaped, unhinted, with its largest font at this size in pixels, and the result is scaled.
/// So widths grow in exact proportion to the font size, and Qt opens each font once rather than once for every size.
constexpr double SHAPING_SIZE = 256;
// In units. The lower bound keeps a paragraph's scale above zero, which matters because sizes,
// widths and distances are divided by it.
constexpr double SMALLEST_SIZE = 0.5;
constexpr double LARGEST_SIZE = 2000;
/// Longer paragraphs are broken, before Qt's fixed-point positions overflow.
constexpr std::size_t LONGEST_PARAGRAPH = 8000;
/// What lies beyond is not shown. It is some forty pages, and laying out megabytes would take minutes.
constexpr std::size_t LONGEST_TEXT = 100000;
// In the layout's pixels, not in units. Lines that do not wrap get this width, and wrap widths are
// held to it.
constexpr double WIDEST_LINE = 4e6;
/// Of a line and the next. Lines that did not advance would all have to be painted, in one place.
constexpr double GREATEST_OVERLAP = 0.9;
/// Lines lower than this, in pixels, stand on a pixel boundary, which makes them crisp. Larger ones move smoothly.
constexpr double SNAPPED_LINE_HEIGHT = 28;

double sizeOf(const TextFormat& format) {
    return heldBetween(format.size, SMALLEST_SIZE, LARGEST_SIZE);
}

// If the largest size in a paragraph is 24, a pixel is 24 / 256 units, so a run of size 24 gets
// 256 pixels and one of size 12 gets 128. A tiny run beside a huge one can round to 0, which Qt
// does not accept as a pixel size, hence the minimum of 1.
QFont fontOf(const TextFormat& format, double unitsPerPixel, bool embedded) {
    QFont font(toQt(FontLibrary::instance().familyFor(format.font, embedded)));
    font.setPixelSize(std::max(nearestPixel(sizeOf(format) / unitsPerPixel), 1));
    font.setBold(format.bold);
    font.setItalic(format.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

/// The text from `begin` up to `end`, with the formats that it has there.
StyledText slice(const StyledText& text, std::size_t begin, std::size_t end) {
    // Looked up even if there is nothing to copy, so an empty paragraph keeps the format of its
    // place and with it a line height.
    auto run = text.runAt(begin);
    StyledText part({}, run->format);
    // `run++->end` gives the end of the run just copied and moves on to the next. With runs that
    // end at 4 and 9, the slice from 2 to 7 is copied as 2 to 4 and 4 to 7.
    for (std::size_t from = begin; from < end; from = run++->end) {
        const auto characters = std::u32string_view(text.characters()).substr(from, std::min(run->end, end) - from);
        part.replace(part.size(), part.size(), characters, run->format);
    }
    return part;
}

} // namespace

struct TextLayout::Paragraph {
    // The order matters: fonts and wrap width are divided by the scale, and lines can only be
    // broken once the fonts are known. A largest size of 32 gives a scale of 32 / 256 = 0.125.
    Paragraph(std::size_t begin, StyledText styled, const Options& options) : begin(begin), text(std::move(styled)) {
        for (const auto& run : text.runs())
            scale = std::max(scale, sizeOf(run.format) / SHAPING_SIZE);
        layout.setText(QString::fromStdU32String(text.characters()));
        applyFormats(options.embedFonts);
        breakLines(options.wrapWidth);
    }

    const TextFormat& format() const { return text.runs().front().format; }

    /// Between indices into the whole text and Qt's positions, which count UTF-16 units from the paragraph's start.
    int positionOf(std::size_t index) const {
        // Characters beyond U+FFFF take two units. If the paragraph begins at 10 and its second
        // character is such a one, index 12 has two characters before it and becomes position 3.
        // The index must not lie before `begin`, as the subtraction is unsigned.
        const auto before = std::u32string_view(text.characters()).substr(0, index - begin);
        return static_cast<int>(before.size() + std::ranges::count_if(before, QChar::requiresSurrogates));
    }
    std::size_t indexOf(int position) const {
        // A surrogate pair counts once, by its high half, so position 3 in the example of
        // positionOf() leads back to index 12. Positions past the end count as the end.
        const QString units = layout.text();
        const auto end = units.begin() + std::min<qsizetype>(position, units.size());
        return begin + std::count_if(units.begin(), end, [](QChar unit) { return !unit.isLowSurrogate(); });
    }

    void applyFormats(bool embedFonts) {
        layout.setFont(fontOf(format(), scale, embedFonts));
        // The layout's own font covers a single run, and paint() takes the colour from the run
        // itself.
        if (text.runs().size() == 1)
            return;
        QList<QTextLayout::FormatRange> ranges;
        int start = 0;
        for (const auto& run : text.runs()) {
            QTextCharFormat style;
            style.setFont(fontOf(run.format, scale, embedFonts));
            style.setForeground(toColor(run.format.color));
            // Run ends count from the start of the paragraph, whereas positionOf() expects an
            // index into the whole text.
            const int end = positionOf(begin + run.end);
            ranges.push_back({start, end - start, style});
            start = end;
        }
        layout.setFormats(ranges);
    }

    void breakLines(std::optional<double> wrapWidth) {
        // Only a wrap width gives justified text an edge to reach. Other alignments are not passed
        // to Qt: lines are shaped from the left, also in right-to-left text, and addLines()
        // records the alignment for whoever places them.
        const bool justified = wrapWidth && format().align == TextAlign::Justify;
        QTextOption option(justified ? Qt::AlignJustify : Qt::AlignLeft | Qt::AlignAbsolute);
        option.setWrapMode(wrapWidth ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        option.setUseDesignMetrics(true);
        option.setTabStopDistance(SHAPING_SIZE * 2);
        layout.setTextOption(option);
        // Qt otherwise drops most of its shaping data in endLayout(), and measuring and painting
        // still need it.
        layout.setCacheEnabled(true);
        layout.beginLayout();
        // Each line needs its width before the next is created, because the width decides where
        // its text ends. At a scale of 0.125, a wrap width of 200 units is 1600 pixels.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(wrapWidth ? heldBetween(*wrapWidth / scale, 1, WIDEST_LINE) : WIDEST_LINE);
        layout.endLayout();
    }

    std::size_t begin;
    StyledText text;
    /// Units to one of the layout's pixels.
    double scale = 0;
    QTextLayout layout;
};

TextLayout::TextLayout(const StyledText& text, const Options& options, const TextLayout* former) : options_(options) {
    ++PaintStatistics::current().textLayouts;
    const auto characters = std::u32string_view(text.characters()).substr(0, LONGEST_TEXT);
    // The comparison includes the end, so an empty text still gets a paragraph, and "ab\n" gets a
    // second, empty one that begins at 3.
    for (std::size_t begin = 0; begin <= characters.size();) {
        const auto ahead = characters.substr(begin, LONGEST_PARAGRAPH);
        const std::size_t length = std::min(ahead.find_first_of(U"\r\n"), ahead.size());
        StyledText part = slice(text, begin, begin + length);

        const std::size_t place = paragraphs_.size();
        // `begin` has to match too, since a paragraph stores it and adds it to its indices. One
        // character typed into the first paragraph therefore has the later ones shaped again,
        // while text added at the end leaves the earlier ones as they are.
        const bool known = former && former->options_ == options && place < former->paragraphs_.size() &&
                           former->paragraphs_[place]->begin == begin && former->paragraphs_[place]->text == part;
        // Shared ownership lets the former layout go, and the paragraph stays at its address, so
        // the pointers in the lines remain valid.
        paragraphs_.push_back(known ? former->paragraphs_[place]
                                    : std::make_shared<Paragraph>(begin, std::move(part), options));
        addLines(*paragraphs_.back());

        begin += length;
        // A piece of full length was cut without finding a break, so nothing is skipped after it.
        // Elsewhere "\r\n" counts as a single break, and at the end of the text the added 1 is
        // what ends the loop.
        if (length < LONGEST_PARAGRAPH)
            begin += characters.substr(begin).starts_with(U"\r\n") ? 2 : 1;
    }
}

void TextLayout::addLines(const Paragraph& paragraph) {
    std::size_t begin = paragraph.begin;
    for (int index = 0; index < paragraph.layout.lineCount(); ++index) {
        const QTextLine shaped = paragraph.layout.lineAt(index);
        const Line line{.begin = begin,
                        .end = paragraph.indexOf(shaped.textStart() + shaped.textLength()),
                        .top = nextTop_,
                        .ascent = shaped.ascent() * paragraph.scale,
                        .height = (shaped.ascent() + shaped.descent()) * paragraph.scale,
                        .width = shaped.naturalTextWidth() * paragraph.scale,
                        .align = paragraph.format().align,
                        .paragraph = &paragraph,
                        .indexInParagraph = index};
        lines_.push_back(line);
        begin = line.end;
        // The maximum is needed for the height too: with negative leading, a low line can end
        // above the bottom of the one before it. Leading after the last line does not count.
        size_ = {std::max(size_.width, line.width), std::max(size_.height, line.bottom())};
        nextTop_ =
            line.bottom() + heldBetween(paragraph.format().leading, -line.height * GREATEST_OVERLAP, LARGEST_SIZE);
    }
}

std::size_t TextLayout::lineOf(std::size_t index) const {
    return std::ranges::upper_bound(lines_, index, {}, &Line::begin) - lines_.begin() - 1;
}

// An index outside the line counts as its nearer end. Alignment is not included.
double TextLayout::xOf(const Line& line, std::size_t index) {
    const Paragraph& paragraph = *line.paragraph;
    const int position = paragraph.positionOf(std::clamp(index, line.begin, line.end));
    return paragraph.layout.lineAt(line.indexInParagraph).cursorToX(position) * paragraph.scale;
}

// The distance is turned into layout pixels first, so 30 units at a scale of 0.125 become 240, and
// Qt picks the nearest gap between characters.
std::size_t TextLayout::indexAt(const Line& line, double x) {
    const Paragraph& paragraph = *line.paragraph;
    const QTextLine shaped = paragraph.layout.lineAt(line.indexInParagraph);
    return paragraph.indexOf(shaped.xToCursor(heldBetween(x / paragraph.scale, 0, WIDEST_LINE)));
}

void TextLayout::paint(QPainter& painter, const Line& line, Point corner) {
    const Paragraph& paragraph = *line.paragraph;
    const QTextLine shaped = paragraph.layout.lineAt(line.indexInParagraph);
    const QTransform outer = painter.transform();
    if (isUpright(outer) && line.height * std::abs(outer.m22()) < SNAPPED_LINE_HEIGHT) {
        // If m22 is 2, dy is 0.5 and the baseline lies at 10.1 units, it falls on pixel 20.7. The
        // corner then moves down by 0.3 / 2 = 0.15 units, which puts the baseline on 21.
        const double baseline = (corner.y + line.ascent) * outer.m22() + outer.dy();
        corner.y += (std::round(baseline) - baseline) / outer.m22();
    }
    // The corner is in units, so it is applied before the scale turns the painter to layout
    // pixels. The lines were given no position in Qt, so this translation alone places the glyphs.
    painter.translate(toQt(corner));
    painter.scale(paragraph.scale, paragraph.scale);

    // Paints one piece for each run that the line touches. In a paragraph that begins at 4, with
    // runs that end at 12 and 30, a line from 10 to 20 is painted as 10 to 16 and 16 to 20.
    for (std::size_t begin = line.begin; begin < line.end;) {
        const auto run = paragraph.text.runAt(begin - paragraph.begin);
        const std::size_t end = std::min(paragraph.begin + run->end, line.end);
        const int from = paragraph.positionOf(begin);
        QPainterPath outlines;
        // Under the default odd-even rule, overlapping outlines would cut holes into each other.
        outlines.setFillRule(Qt::WindingFill);
        for (const QGlyphRun& glyphs : shaped.glyphRuns(from, paragraph.positionOf(end) - from)) {
            const QRawFont font = glyphs.rawFont();
            const QList<quint32> indexes = glyphs.glyphIndexes();
            const QList<QPointF> positions = glyphs.positions();
            for (qsizetype glyph = 0; glyph < indexes.size(); ++glyph)
                outlines.addPath(font.pathForGlyph(indexes[glyph]).translated(positions[glyph]));
        }
        painter.setRenderHint(QPainter::Antialiasing, canSoftenEdges(painter.transform(), outlines.controlPointRect()));
        painter.fillPath(outlines, toColor(run->format.color));
        begin = end;
    }
    painter.setTransform(outer);
}

} // namespace runtime
