#pragma once

#include "runtime/core/Handle.h"
#include "runtime/imaging/Picture.h"

#include <memory>
#include <vector>

namespace runtime {

class Bitmap;

/// Shows a bitmap's picture through a sheet of water for as long as it lives. The picture stays as it is, and may be
/// drawn into meanwhile: every frame, the bitmap gets a displaced copy.
class WaterRipple {
public:
    /// `strength` is about the displacement, in pixels, on the flank of a fresh drop. The waves run on cells of
    /// `resolutionDivisor` pixels a side, about half a cell a frame.
    WaterRipple(std::shared_ptr<Bitmap> target, double strength, int resolutionDivisor);
    WaterRipple(const WaterRipple&) = delete;
    WaterRipple& operator=(const WaterRipple&) = delete;
    ~WaterRipple();

    /// The point and the diameter are in the picture's pixels; the intensity is 0 to 1.
    void drop(Point point, double size, double intensity);
    /// 0 to 1; scales the displacement.
    void setPresence(double presence) { presence_ = presence; }

private:
    /// Cells beyond the edge are those on it, so that waves come back from there.
    std::size_t cell(int column, int row) const;
    void spreadWaves();
    std::vector<Point> displacements() const;
    void refract();

    std::shared_ptr<Bitmap> target_;
    PicturePtr source_;
    PicturePtr shown_;
    double strength_;
    double presence_ = 1;
    int cellSize_;
    int columns_;
    int rows_;
    std::vector<double> heights_;
    std::vector<double> velocities_;
    Handle frames_;
};

} // namespace runtime
