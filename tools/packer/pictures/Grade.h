#pragma once

#include <QColor>
#include <QImage>

namespace packer {

/// The colour correction that seats a drawing in the light of its place.
struct Grade {
    double saturation = 1;
    QColor tint = Qt::white; ///< Multiplies each channel.

    void apply(QImage& picture) const;
};

} // namespace packer
