#pragma once

#include "runtime/core/MediaMemory.h"
#include "runtime/imaging/Picture.h"

#include <QImage>

class QPainter;

namespace runtime {

struct Picture::Pixels {
    /// Converts the image to the format of a picture.
    explicit Pixels(QImage source);

    /// Draws the image at the painter's origin, one unit a pixel.
    void paint(QPainter& painter, bool smooth) const;

    /// Format_ARGB32_Premultiplied, or Format_RGB32 for an opaque picture: the two that Qt paints fastest.
    QImage image;
    /// The copy last needed for drawing at a small scale, where sampling the image itself would skip pixels.
    /// It has at most a quarter of the image's size.
    mutable QImage reduced;
    /// Taken only by a picture that was decoded from a file.
    MediaMemory memory;
};

PicturePtr toPicture(QImage image);

} // namespace runtime
