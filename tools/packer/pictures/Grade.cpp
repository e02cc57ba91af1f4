/*
 * Recolours a picture in place: each channel moves towards or away from the pixel's grey, then is
 * scaled by the tint.
 */
#include "packer/pictures/Grade.h"

#include <algorithm>
#include <span>

namespace packer {

void Grade::apply(QImage& picture) const {
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(picture.bits()), picture.width() * picture.height())) {
        const int alpha = qAlpha(pixel);
        const double grey = 0.213 * qRed(pixel) + 0.715 * qGreen(pixel) + 0.072 * qBlue(pixel);
        const auto graded = [&](int channel, int factor) {
            // Alpha is the upper bound because a premultiplied channel may not exceed it. With
            // saturation 0.5, grey 100 and a white tint, 200 becomes 150.
            return std::clamp(qRound((grey + (channel - grey) * saturation) * factor / 255), 0, alpha);
        };
        pixel = qRgba(graded(qRed(pixel), tint.red()), graded(qGreen(pixel), tint.green()),
                      graded(qBlue(pixel), tint.blue()), alpha);
    }
}

} // namespace packer
