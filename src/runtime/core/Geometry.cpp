/*
 * Combines rectangles by their edges and composes, inverts and applies affine maps. A rectangle
 * without positive width and height counts as empty, and the set operations rely on that.
 */
#include "runtime/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace runtime {
namespace {

Rect fromEdges(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}

} // namespace

Rect Rect::united(const Rect& other) const {
    // An empty rectangle still has a position, which would stretch the bounds if it took part.
    if (empty() || other.empty())
        return empty() ? other : *this;
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
}

Rect Rect::intersected(const Rect& other) const {
    const Rect common = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                  std::min(bottom(), other.bottom()));
    // Disjoint spans give a negative size: 0 to 10 and 20 to 30 yield left 20, right 10, width
    // -10. Such results all become the zero rectangle.
    return common.empty() ? Rect{} : common;
}

Matrix Matrix::rotation(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0};
}

Matrix Matrix::then(const Matrix& next) const {
    // The offset goes through `next` as well: a shift by 5 followed by doubling shifts by 10.
    const Point origin = next.map(Point{tx, ty});
    return {next.a * a + next.c * b,
            next.b * a + next.d * b,
            next.a * c + next.c * d,
            next.b * c + next.d * d,
            origin.x,
            origin.y};
}

std::optional<Matrix> Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // Rejects zero, subnormal, infinite and NaN determinants alike, before the division.
    if (!std::isnormal(determinant))
        return std::nullopt;
    const Matrix linear{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0};
    // The offset was added last, so it is undone first: x' = 2x + 10 inverts to x = 0.5x' - 5.
    return translation(-tx, -ty).then(linear);
}

Rect Matrix::map(const Rect& rect) const {
    const Point first = map(Point{rect.x, rect.y});
    const Point second = map(Point{rect.right(), rect.y});
    const Point third = map(Point{rect.x, rect.bottom()});
    const Point fourth = map(Point{rect.right(), rect.bottom()});
    // Rotation or mirroring can make any corner the outermost, so all four are compared.
    const auto [left, right] = std::minmax({first.x, second.x, third.x, fourth.x});
    const auto [top, bottom] = std::minmax({first.y, second.y, third.y, fourth.y});
    return fromEdges(left, top, right, bottom);
}

} // namespace runtime
