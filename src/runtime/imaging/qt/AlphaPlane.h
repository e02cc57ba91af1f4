#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>
#include <vector>

namespace runtime {

/// The opacity of an image, from which shadows and glows are made.
class AlphaPlane {
public:
    explicit AlphaPlane(const QImage& image);

    /// Box blur. The box is in pixels and may have a fraction; its size does not change the cost.
    void blur(double boxWidth, double boxHeight, int passes);
    /// `color` wherever the plane is opaque, after its opacity is multiplied by `strength`.
    QImage colored(const QColor& color, double strength) const;

private:
    void blurColumns(double box, int passes);
    void transpose();

    int width_;
    int height_;
    std::vector<std::uint8_t> values_;
};

} // namespace runtime
