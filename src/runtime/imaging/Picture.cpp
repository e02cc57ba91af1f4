#include "runtime/imaging/Picture.h"

#include "runtime/core/Error.h"
#include "runtime/display/Numbers.h"
#include "runtime/display/Revision.h"
#include "runtime/display/qt/Flattener.h"
#include "runtime/display/qt/LayerCache.h"
#include "runtime/imaging/PictureFile.h"
#include "runtime/imaging/qt/Conversions.h"
#include "runtime/imaging/qt/Pixels.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <algorithm>

namespace runtime {
namespace {

QRgb stored(Argb color, bool transparent) {
    return transparent ? qPremultiply(color) : color | 0xFF000000;
}

QRgb* row(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

const QRgb* row(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

Bytes encode(const QImage& image, const char* format, int quality) {
    QBuffer buffer;
    if (!image.save(&buffer, format, quality))
        throw Error("The picture could not be encoded", ErrorId::InputOutput);
    return buffer.data().toStdString();
}

} // namespace

void Picture::requireSize(int width, int height) {
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE || width * height > MAX_PIXELS)
        throw Error("A picture cannot be " + std::to_string(width) + " by " + std::to_string(height) + " pixels",
                    ErrorId::InvalidArgument);
}

PicturePtr Picture::create(int width, int height, bool transparent, Argb fill) {
    requireSize(width, height);
    QImage image(width, height, transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull())
        throw Error("There is no memory for a picture");
    image.fill(stored(fill, transparent));
    return toPicture(std::move(image));
}

PicturePtr Picture::decode(std::string_view bytes) {
    const PictureFile file = PictureFile::check(bytes);
    QByteArray data = QByteArray::fromRawData(file.bytes.data(), std::ssize(file.bytes));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, file.format);
    QImage image;
    MediaMemory memory;
    if (const QSize size = reader.size(); size.isValid()) {
        requireSize(size.width(), size.height());
        memory = MediaMemory(sizeof(QRgb) * size.width() * size.height());
        image = reader.read();
    }
    if (image.isNull())
        throw Error("The picture is damaged", ErrorId::Parse);

    auto picture = toPicture(std::move(image));
    picture->pixels_->memory = std::move(memory);
    return picture;
}

Picture::Picture(std::unique_ptr<Pixels> pixels) : pixels_(std::move(pixels)) {}

Picture::~Picture() = default;

int Picture::width() const {
    return pixels_->image.width();
}

int Picture::height() const {
    return pixels_->image.height();
}

Rect Picture::rect() const {
    return fromQt(pixels_->image.rect());
}

bool Picture::transparent() const {
    return pixels_->image.hasAlphaChannel();
}

Argb Picture::pixel(int x, int y) const {
    const QImage& image = pixels_->image;
    return image.valid(x, y) ? qUnpremultiply(row(image, y)[x]) : 0;
}

void Picture::setPixel(int x, int y, Argb color) {
    if (pixels_->image.valid(x, y))
        row(editPixels().image, y)[x] = stored(color, transparent());
}

void Picture::fillRect(const Rect& area, Argb color) {
    QImage& image = editPixels().image;
    const QRect filled = cutToPixels(area) & image.rect();
    for (int y = filled.top(); y <= filled.bottom(); ++y)
        std::fill_n(row(image, y) + filled.left(), filled.width(), stored(color, transparent()));
}

void Picture::copyPixels(const Picture& source, const Rect& sourceArea, Point destination, bool blend) {
    // A second reference, so that a picture copied onto itself is read as it was.
    const QImage from = source.pixels().image;
    const QRect asked = cutToPixels(sourceArea);
    const QPoint shift = cutToPixels({destination.x, destination.y}).topLeft() - asked.topLeft();
    const QRect target = (asked & from.rect()).translated(shift) & pixels_->image.rect();
    if (target.isEmpty())
        return;

    QPainter painter(&editPixels().image);
    if (!blend && transparent())
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    else if (!blend && source.transparent())
        painter.fillRect(target, Qt::black);
    painter.drawImage(target.topLeft(), from, target.translated(-shift));
}

void Picture::draw(const Picture& source, const DrawOptions& options) {
    const QTransform transform = toQt(options.matrix);
    if (!isPaintable(transform, source.rect()))
        return;
    const Pixels before = source.pixels();
    QPainter painter(&editPixels().image);
    painter.setTransform(transform);
    painter.setOpacity(heldBetween(options.alpha, 0, 1));
    (&source == this ? before : source.pixels()).paint(painter, options.smooth);
}

void Picture::draw(const DisplayObject& source, const DrawOptions& options) {
    // The object may show this very picture, which must not change while it is read.
    QImage canvas = pixels_->image.copy();
    LayerCache layers;
    const DrawList list = Flattener(layers, canvas.rect(), options.smooth ? Smoothing::Always : Smoothing::AsAsked)
                              .flatten(source, toQt(options.matrix), heldBetween(options.alpha, 0, 1));
    list.paint(canvas);
    editPixels().image = std::move(canvas);
}

PicturePtr Picture::clone() const {
    return toPicture(pixels_->image);
}

Rect Picture::opaqueBounds() const {
    const QImage& image = pixels_->image;
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* const pixels = row(image, y);
        int left = 0;
        int right = image.width();
        while (left < right && qAlpha(pixels[left]) == 0)
            ++left;
        while (left < right && qAlpha(pixels[right - 1]) == 0)
            --right;
        if (left < right)
            found |= QRect(left, y, right - left, 1);
    }
    return fromQt(found);
}

Bytes Picture::encodeJpeg(int quality) const {
    return encode(pixels_->image, "jpeg", std::clamp(quality, 1, 100));
}

Bytes Picture::encodePng() const {
    return encode(pixels_->image, "png", -1);
}

Picture::Pixels& Picture::editPixels() {
    ++revision_;
    noteDisplayChange();
    pixels_->reduced = {};
    return *pixels_;
}

} // namespace runtime
