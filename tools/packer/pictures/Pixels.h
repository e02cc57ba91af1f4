#pragma once

#include "packer/Files.h"

#include <QImage>
#include <string>

namespace packer {

/// The format of every picture in the packer; cairo draws straight into it.
inline constexpr QImage::Format pixelFormat = QImage::Format_ARGB32_Premultiplied;

QImage transparentPicture(QSize size);

/// The smallest rectangle around the pixels whose alpha is at least `leastAlpha`; empty when there are none.
QRect paintedBounds(const QImage& picture, int leastAlpha = 1);
bool isOpaque(const QImage& picture);

bool isJpegName(const Path& name);
/// JPEG when `name` asks for it, else PNG.
std::string encode(const QImage& picture, const Path& name);
void writePicture(const Path& file, const QImage& picture);

} // namespace packer
