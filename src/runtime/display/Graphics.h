#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/imaging/Picture.h"

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace runtime {

class Artwork;
class Drawing;

struct SolidFill {
    Rgb color = 0x000000;
    double alpha = 1;
};

struct GradientStop {
    /// 0 to 1.
    double position = 0;
    Rgb color = 0x000000;
    double alpha = 1;
};

struct GradientFill {
    enum class Kind { Linear, Radial };

    Kind kind = Kind::Linear;
    /// A radial gradient has its centre at `from` and its rim through `to`.
    Point from;
    Point to;
    std::vector<GradientStop> stops;
};

struct PictureFill {
    PicturePtr picture;
    /// From the picture's pixels to the drawing's coordinates.
    Matrix matrix;
    bool repeat = true;
    bool smooth = false;
};

using Fill = std::variant<SolidFill, GradientFill, PictureFill>;

struct Stroke {
    double thickness = 1;
    Rgb color = 0x000000;
    double alpha = 1;
};

/// The figures that a sprite draws beneath its children, each over the ones before.
/// A figure takes pointer input whatever its alpha, so a fill of alpha 0 is a hit area.
class Graphics {
public:
    Graphics();
    ~Graphics();

    void clear();
    bool empty() const;

    /// A negative width or height reaches left or up.
    void fillRect(const Rect& rect, Fill fill, std::optional<Stroke> outline = {});
    void fillRoundRect(const Rect& rect, double cornerRadius, Fill fill, std::optional<Stroke> outline = {});
    void fillEllipse(const Rect& box, Fill fill, std::optional<Stroke> outline = {});
    void drawLine(Point from, Point to, Stroke stroke);

    /// Includes the thickness of lines and outlines.
    Rect bounds() const;
    bool contains(Point point) const;

    /// Null while empty.
    const Artwork* artwork() const;

private:
    Drawing& drawing();

    std::unique_ptr<Drawing> drawing_;
};

} // namespace runtime
