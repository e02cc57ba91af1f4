/*
 * Keeps one byte of opacity per pixel, blurs it and turns it into a coloured image. The blur works
 * on columns only; transposing the plane before and after a second run covers the rows. Weights
 * are fixed-point numbers with 22 fractional bits, so the inner loop needs no division.
 */
#include "runtime/imaging/qt/AlphaPlane.h"

#include <algorithm>
#include <array>

namespace runtime {
namespace {

// At this width a row's weight is still (1 << 22) / 4096 = 1024, so cutting off its fraction costs
// less than a thousandth.
constexpr double WIDEST_BOX = 4096;

} // namespace

AlphaPlane::AlphaPlane(const QImage& image)
    : width_(image.width()), height_(image.height()), values_(static_cast<std::size_t>(width_) * height_) {
    // Reads the pixels as one unbroken run, so the image must have 32-bit pixels with alpha in the
    // top byte; such rows have no padding.
    const auto* const pixels = reinterpret_cast<const QRgb*>(image.constBits());
    std::transform(pixels, pixels + values_.size(), values_.begin(), [](QRgb pixel) { return qAlpha(pixel); });
}

void AlphaPlane::blur(double boxWidth, double boxHeight, int passes) {
    blurColumns(boxHeight, passes);
    transpose();
    blurColumns(boxWidth, passes);
    transpose();
}

/// Slides the box down all columns at once, which reads memory in order.
void AlphaPlane::blurColumns(double box, int passes) {
    // Written as a negation so that NaN returns here too.
    if (!(box > 1))
        return;
    // The box holds `radius` whole rows on either side of its own, and a part of the next one.
    const double half = (std::min(box, WIDEST_BOX) - 1) / 2;
    const int radius = static_cast<int>(half);
    // A box of 4 has half 1.5 and radius 1: three whole rows weigh a quarter each, and the rows
    // beyond them an eighth each, which adds up to 1.
    const auto whole = static_cast<std::uint32_t>((1 << 22) / (2 * half + 1));
    const auto part = static_cast<std::uint32_t>(whole * (half - radius));

    const auto width = static_cast<std::size_t>(width_);
    const std::vector<std::uint8_t> blank(width);
    // Rows outside the plane count as transparent, so opacity fades at the edges. The lambda looks
    // up values_ on each call and so stays right after the swap.
    const auto row = [&](int y) { return y >= 0 && y < height_ ? &values_[y * width] : blank.data(); };
    std::vector<std::uint8_t> blurred(values_.size());
    for (int pass = 0; pass < passes; ++pass) {
        std::vector<std::uint32_t> sums(width);
        // Before row 0 the sum holds rows 0 to radius; those above are blank.
        for (int y = 0; y <= radius && y < height_; ++y)
            std::transform(sums.begin(), sums.end(), row(y), sums.begin(), std::plus());
        for (int y = 0; y < height_; ++y) {
            const std::uint8_t* const above = row(y - radius - 1);
            const std::uint8_t* const top = row(y - radius);
            const std::uint8_t* const below = row(y + radius + 1);
            std::uint8_t* const out = &blurred[y * width];
            std::uint32_t* const sum = sums.data();
            for (std::size_t x = 0; x < width; ++x) {
                // The result is written before the sum slides on to the next row. Adding 1 << 21
                // rounds to nearest, and as the weights total at most 1 << 22, the result stays
                // within 255 and the product within 32 bits.
                out[x] = static_cast<std::uint8_t>((sum[x] * whole + (above[x] + below[x]) * part + (1 << 21)) >> 22);
                sum[x] += below[x] - top[x];
            }
        }
        values_.swap(blurred);
    }
}

void AlphaPlane::transpose() {
    std::vector<std::uint8_t> turned(values_.size());
    const std::uint8_t* value = values_.data();
    for (std::size_t y = 0, height = height_, width = width_; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x)
            turned[x * height + y] = *value++;
    }
    values_.swap(turned);
    std::swap(width_, height_);
}

QImage AlphaPlane::colored(const QColor& color, double strength) const {
    std::array<QRgb, 256> shades{};
    for (std::size_t value = 0; value < shades.size(); ++value) {
        // The product is capped before the colour's alpha applies: value 200 at strength 2 becomes
        // 255, and a colour with alpha 0.4 makes that 102. Strength thus cannot lift the result
        // above the colour's own opacity.
        const int alpha = qRound(std::min(static_cast<double>(value) * strength, 255.0) * color.alphaF());
        shades[value] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), alpha));
    }
    QImage image(width_, height_, QImage::Format_ARGB32_Premultiplied);
    std::ranges::transform(values_, reinterpret_cast<QRgb*>(image.bits()), [&](auto value) { return shades[value]; });
    return image;
}

} // namespace runtime
