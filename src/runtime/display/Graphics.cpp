/*
 * Gathers figures in a Drawing that is made with the first one and dropped by clear(). The adding
 * methods reduce their arguments to a kind, a box, a corner radius, a fill and an outline, and
 * reach the Drawing through drawing(), which also notes the display change. The queries treat a
 * null drawing_ as empty.
 */
#include "runtime/display/Graphics.h"

#include "runtime/display/Revision.h"
#include "runtime/display/qt/Drawing.h"

namespace runtime {

Graphics::Graphics() = default;
Graphics::~Graphics() = default;

void Graphics::clear() {
    changeDisplayed(drawing_, {});
}

bool Graphics::empty() const {
    return !drawing_;
}

void Graphics::fillRect(const Rect& rect, Fill fill, std::optional<Stroke> outline) {
    drawing().add(Drawing::Kind::Rectangle, rect, 0, std::move(fill), outline);
}

void Graphics::fillRoundRect(const Rect& rect, double cornerRadius, Fill fill, std::optional<Stroke> outline) {
    drawing().add(Drawing::Kind::Rectangle, rect, cornerRadius, std::move(fill), outline);
}

void Graphics::fillEllipse(const Rect& box, Fill fill, std::optional<Stroke> outline) {
    drawing().add(Drawing::Kind::Ellipse, box, 0, std::move(fill), outline);
}

void Graphics::drawLine(Point from, Point to, Stroke stroke) {
    // The box holds the start and a signed extent: from (10, 20) to (4, 50) it is {10, 20, -6,
    // 30}.
    drawing().add(Drawing::Kind::Line, {from.x, from.y, to.x - from.x, to.y - from.y}, 0, SolidFill{0, 0}, stroke);
}

Rect Graphics::bounds() const {
    return drawing_ ? drawing_->bounds() : Rect{};
}

bool Graphics::contains(Point point) const {
    return drawing_ && drawing_->contains(point);
}

const Artwork* Graphics::artwork() const {
    return drawing_.get();
}

Drawing& Graphics::drawing() {
    noteDisplayChange();
    if (!drawing_)
        drawing_ = std::make_unique<Drawing>();
    return *drawing_;
}

} // namespace runtime
