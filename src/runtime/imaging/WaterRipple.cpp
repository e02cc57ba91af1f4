/*
 * Simulates waves on a coarse grid of cells and redraws a bitmap's picture displaced by the slope
 * of the surface. The constructor puts a clone on the bitmap and registers a frame callback that
 * first moves the waves and then redraws the clone from the source. drop() alters the same heights
 * and velocities between frames. The source is only read, and the destructor gives it back to the
 * bitmap.
 */
#include "runtime/imaging/WaterRipple.h"

#include "runtime/core/time/Scheduler.h"
#include "runtime/display/Bitmap.h"
#include "runtime/imaging/qt/Pixels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace runtime {
namespace {

/// How hard a cell is pulled toward its neighbours. From 0.5 on the surface is unstable.
constexpr double TENSION = 0.25;
/// The share of a cell's velocity that is left after one frame.
constexpr double DAMPING = 0.99;

Point between(Point from, Point to, double share) {
    return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

} // namespace

// Two extra columns and rows leave a cell beyond the last pixel for refract() to interpolate
// toward. A width of 100 with cells of 8 gives 14 columns; pixel 99 lies in column 12 and also
// reads column 13.
WaterRipple::WaterRipple(std::shared_ptr<Bitmap> target, double strength, int resolutionDivisor)
    : target_(std::move(target)), source_(target_->picture()), shown_(source_->clone()), strength_(strength),
      cellSize_(std::max(resolutionDivisor, 1)), columns_(source_->width() / cellSize_ + 2),
      rows_(source_->height() / cellSize_ + 2), heights_(columns_ * rows_), velocities_(heights_) {
    target_->setPicture(shown_);
    // The callback captures this object's address, so the object must stay where it is; copying is
    // deleted.
    frames_ = onFrame([this] {
        spreadWaves();
        refract();
    });
}

WaterRipple::~WaterRipple() {
    // Puts the first picture back even if the bitmap was given another one meanwhile.
    target_->setPicture(source_);
}

void WaterRipple::drop(Point point, double size, double intensity) {
    // A cell's reach is added so that even a small drop between four cells moves them.
    const double radius = size / 2 + cellSize_;
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const double distance = std::hypot(column * cellSize_ - point.x, row * cellSize_ - point.y);
            if (distance < radius) {
                const std::size_t index = cell(column, row);
                // Held at a height rather than pushed, so that a drop on every frame cannot build up.
                const double hold = (1 + std::cos(std::numbers::pi * distance / radius)) / 2;
                // The hold is 1 at the centre, 0.5 at half the radius and 0 at the rim. At 0.5 a
                // flat cell rises to half the intensity and keeps half its velocity.
                heights_[index] = std::lerp(heights_[index], intensity, hold);
                velocities_[index] *= 1 - hold;
            }
        }
    }
}

std::size_t WaterRipple::cell(int column, int row) const {
    // Cells lie row after row, so the one below is columns_ further on; refract() relies on that.
    return std::clamp(row, 0, rows_ - 1) * columns_ + std::clamp(column, 0, columns_ - 1);
}

// All velocities are worked out from the old heights before any height moves; otherwise the waves
// would depend on the scan order. A lone still cell of height 1 gets velocity -0.99 and drops to
// 0.01, while each of its four neighbours rises to 0.2475.
void WaterRipple::spreadWaves() {
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const double around = heights_[cell(column - 1, row)] + heights_[cell(column + 1, row)] +
                                  heights_[cell(column, row - 1)] + heights_[cell(column, row + 1)];
            const std::size_t index = cell(column, row);
            velocities_[index] = (velocities_[index] + (around - 4 * heights_[index]) * TENSION) * DAMPING;
        }
    }
    std::ranges::transform(heights_, velocities_, heights_.begin(), std::plus());
}

std::vector<Point> WaterRipple::displacements() const {
    const double factor = strength_ * presence_;
    std::vector<Point> offsets;
    offsets.reserve(heights_.size());
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            // The slope is the difference between the cells on either side. Heights of 0.6 and 0.2
            // with strength 10 and presence 0.5 shift by 2 pixels; a flat surface shifts nothing.
            offsets.push_back({(heights_[cell(column + 1, row)] - heights_[cell(column - 1, row)]) * factor,
                               (heights_[cell(column, row + 1)] - heights_[cell(column, row - 1)]) * factor});
        }
    }
    return offsets;
}

void WaterRipple::refract() {
    const std::vector<Point> offsets = displacements();
    // Fetched anew on each frame, so that drawing into the source shows up. The clone has the same
    // size and format, which lets pixels be copied raw.
    const QImage& source = source_->pixels().image;
    QImage& shown = shown_->editPixels().image;
    const int width = source.width();
    const int height = source.height();
    const auto* const pixels = reinterpret_cast<const QRgb*>(source.constBits());
    const auto stride = source.bytesPerLine() / sizeof(QRgb);
    const double cellsPerPixel = 1.0 / cellSize_;

    for (int y = 0; y < height; ++y) {
        auto* const line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        const Point* const above = &offsets[cell(0, y / cellSize_)];
        const Point* const below = above + columns_;
        // The share of the way to the next row of cells: with cells of 8, y = 13 lies in row 1 at
        // 5 / 8 = 0.625.
        const double down = y % cellSize_ * cellsPerPixel;
        for (int column = 0, x = 0; x < width; ++column) {
            const Point left = between(above[column], below[column], down);
            const Point right = between(above[column + 1], below[column + 1], down);
            for (int step = 0; step < cellSize_ && x < width; ++step, ++x) {
                const Point offset = between(left, right, step * cellsPerPixel);
                // Offsets are cut toward zero, so a shift below one pixel has no effect. Positions
                // beyond the picture are held at its edge, which repeats the edge pixels.
                line[x] = pixels[std::clamp(y + static_cast<int>(offset.y), 0, height - 1) * stride +
                                 std::clamp(x + static_cast<int>(offset.x), 0, width - 1)];
            }
        }
    }
}

} // namespace runtime
