#pragma once

#include <cstdint>
#include <optional>

// Lengths are in units of the object at hand, y grows downward, and angles are degrees, clockwise.
namespace runtime {

/// 0xRRGGBB
using Rgb = std::uint32_t;
/// 0xAARRGGBB, not premultiplied.
using Argb = std::uint32_t;

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }
    /// The left and top edges are inside, the right and bottom edges are not.
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }
    /// An empty rectangle adds nothing to the other.
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees);

    /// This map followed by `next`.
    Matrix then(const Matrix& next) const;
    /// Nothing for a map that flattens the plane.
    std::optional<Matrix> inverted() const;
    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The bounds of the mapped rectangle.
    Rect map(const Rect& rect) const;

    bool operator==(const Matrix&) const = default;
};

} // namespace runtime
