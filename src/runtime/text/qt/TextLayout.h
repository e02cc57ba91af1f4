#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/text/StyledText.h"

#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace runtime {

/// A text broken into lines and shaped, in units. It measures the same at whatever scale it is painted.
class TextLayout {
public:
    struct Paragraph;

    struct Options {
        std::optional<double> wrapWidth;
        bool embedFonts = false;

        bool operator==(const Options&) const = default;
    };

    struct Line {
        /// Its characters, without the line break.
        std::size_t begin = 0;
        std::size_t end = 0;
        double top = 0;
        double ascent = 0;
        double height = 0;
        double width = 0;
        TextAlign align = TextAlign::Left;

        const Paragraph* paragraph = nullptr;
        int indexInParagraph = 0;

        double bottom() const { return top + height; }
    };

    /// Paragraphs that `former` has in the same places are taken from it, so a growing log is shaped only once.
    TextLayout(const StyledText& text, const Options& options, const TextLayout* former);

    const Options& options() const { return options_; }
    Size size() const { return size_; }
    /// Never empty.
    const std::vector<Line>& lines() const { return lines_; }
    std::size_t lineOf(std::size_t index) const;

    /// Between a place in the text and the distance from the start of its line.
    static double xOf(const Line& line, std::size_t index);
    static std::size_t indexAt(const Line& line, double x);
    /// With the line's top-left corner at `corner`.
    static void paint(QPainter& painter, const Line& line, Point corner);

private:
    void addLines(const Paragraph& paragraph);

    Options options_;
    std::vector<std::shared_ptr<const Paragraph>> paragraphs_;
    std::vector<Line> lines_;
    Size size_;
    double nextTop_ = 0;
};

} // namespace runtime
