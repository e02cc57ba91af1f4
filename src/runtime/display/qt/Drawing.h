#pragma once

#include "runtime/display/Graphics.h"
#include "runtime/display/qt/Artwork.h"

#include <optional>
#include <vector>

namespace runtime {

/// The figures of a Graphics.
class Drawing : public Artwork {
public:
    enum class Kind { Rectangle, Ellipse, Line };

    Drawing();
    ~Drawing() override;

    /// A line runs from the corner of `box` at its x and y to the opposite one.
    void add(Kind kind, const Rect& box, double cornerRadius, Fill fill, std::optional<Stroke> stroke);

    Rect bounds() const override { return bounds_; }
    Rect paintedBounds() const override { return paintedBounds_; }
    Fingerprint fingerprint() const override;
    void paint(QPainter& painter, Smoothing smoothing) const override;
    bool opaque() const override;
    bool contains(Point point) const override;
    QPainterPath outline() const override;

private:
    struct Figure;

    std::vector<Figure> figures_;
    Rect bounds_;
    Rect paintedBounds_;
    /// Of all but the pixels of picture fills, which may change at any time.
    Fingerprint fingerprint_;
};

} // namespace runtime
