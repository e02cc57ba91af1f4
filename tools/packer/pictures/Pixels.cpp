/*
 * Turns pictures into file bytes and answers questions about their alpha. The alpha tests walk a
 * picture row by row through one shared view of its pixels. Encoding relies on the opacity test to
 * drop an alpha channel that carries nothing, and on the file name to choose the format.
 */
#include "packer/pictures/Pixels.h"

#include <QBuffer>
#include <algorithm>
#include <span>
#include <stdexcept>

namespace packer {
namespace {

constexpr int jpegQuality = 92;

// The view points into the picture's own memory, so the picture must outlive it, and its format
// must take 32 bits a pixel.
std::span<const QRgb> row(const QImage& picture, int y) {
    return {reinterpret_cast<const QRgb*>(picture.constScanLine(y)), static_cast<std::size_t>(picture.width())};
}

} // namespace

QImage transparentPicture(QSize size) {
    QImage picture(size, pixelFormat);
    picture.fill(Qt::transparent);
    return picture;
}

QRect paintedBounds(const QImage& picture, int leastAlpha) {
    const auto isPainted = [leastAlpha](QRgb pixel) { return qAlpha(pixel) >= leastAlpha; };
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y) {
        const auto pixels = row(picture, y);
        const auto first = std::ranges::find_if(pixels, isPainted);
        // The search from the right ends one past the last painted pixel. With pixels 1 and 3
        // painted, first is 1 and end is 4, so the row adds a width of 3.
        const auto end = std::find_if(pixels.rbegin(), pixels.rend(), isPainted).base();
        if (first != pixels.end())
            bounds |= QRect(static_cast<int>(first - pixels.begin()), y, static_cast<int>(end - first), 1);
    }
    return bounds;
}

bool isOpaque(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        if (std::ranges::any_of(row(picture, y), [](QRgb pixel) { return qAlpha(pixel) < 255; }))
            return false;
    }
    return true;
}

// The comparison heeds case, so a name ending in ".JPG" gets PNG.
bool isJpegName(const Path& name) {
    return name.extension() == ".jpg" || name.extension() == ".jpeg";
}

std::string encode(const QImage& picture, const Path& name) {
    const QImage pixels = picture.convertedTo(isOpaque(picture) ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    QBuffer bytes;
    if (!(isJpegName(name) ? pixels.save(&bytes, "JPEG", jpegQuality) : pixels.save(&bytes, "PNG")))
        throw std::runtime_error(name.string() + ": the picture cannot be encoded");
    return bytes.data().toStdString();
}

void writePicture(const Path& file, const QImage& picture) {
    writeFile(file, encode(picture, file));
}

} // namespace packer
