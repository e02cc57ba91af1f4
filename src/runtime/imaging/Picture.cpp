/*
 * Holds a grid of 32-bit pixels made from a fill colour, an image or an encoded file whose
 * decoding can wait until the pixels are needed. Reads go through pixels(), which decodes a
 * pending file first. Writes go through editPixels(), which raises the revision, reports the
 * display change and drops the reduced copy kept for painting. The drawing methods take hold of
 * their source before they call editPixels(), because the source may be the picture being changed.
 */
#include "runtime/imaging/Picture.h"

#include "runtime/core/Error.h"
#include "runtime/display/Numbers.h"
#include "runtime/display/Revision.h"
#include "runtime/display/qt/Flattener.h"
#include "runtime/display/qt/LayerCache.h"
#include "runtime/imaging/PictureFile.h"
#include "runtime/imaging/qt/Conversions.h"
#include "runtime/imaging/qt/Pixels.h"
#include "runtime/system/Log.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <algorithm>

namespace runtime {

// The size from the file's header is kept beside the file, so that width() and height() can answer
// without decoding.
struct Picture::Undecoded {
    PictureFile file;
    QSize size;
};

namespace {

// Gives a colour the form the image stores: premultiplied in a transparent picture, with alpha
// forced to 255 in an opaque one. 0x80FF0000 becomes 0x80800000 in the first and 0xFFFF0000 in the
// second.
QRgb stored(Argb color, bool transparent) {
    return transparent ? qPremultiply(color) : color | 0xFF000000;
}

// scanLine() detaches shared image data first, so a write through this pointer does not reach a
// clone.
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

/// Throws an Error for a file that is damaged or whose size is beyond the limits.
class FileReader {
public:
    // The byte array borrows the file's bytes without copying them, so the PictureFile must
    // outlive the reader.
    explicit FileReader(const PictureFile& file)
        : data_(QByteArray::fromRawData(file.bytes.data(), std::ssize(file.bytes))), reader_(&buffer_, file.format) {
        size_ = reader_.size();
        if (!size_.isValid())
            reject();
        Picture::requireSize(size_.width(), size_.height());
    }

    QSize size() const { return size_; }

    std::unique_ptr<Picture::Pixels> readPixels() {
        // Four bytes a pixel, 64 MiB for 4096 by 4096. The product starts as a size_t, and the
        // claim is made before decoding, then handed to the pixels to last as long as they do.
        MediaMemory memory(sizeof(QRgb) * size_.width() * size_.height());
        QImage image = reader_.read();
        // A failed read returns a null image of size 0 by 0, so this one test catches failure as
        // well as a size that differs from the header's.
        if (image.size() != size_)
            reject();
        auto pixels = std::make_unique<Picture::Pixels>(std::move(image));
        pixels->memory = std::move(memory);
        return pixels;
    }

private:
    [[noreturn]] static void reject() { throw Error("The picture is damaged", ErrorId::Parse); }

    // The order of these members matters: the buffer points at the bytes and the reader at the
    // buffer, so each must be built before its user and destroyed after it.
    QByteArray data_;
    QBuffer buffer_{&data_};
    QImageReader reader_;
    QSize size_;
};

} // namespace

void Picture::requireSize(int width, int height) {
    // The sides are tested first, so the product is at most 8192 * 8192 and fits an int. 8192 by
    // 2048 is just allowed; 8192 by 2049 is not.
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

// Both ways check the file's frame and size here, so those errors reach the caller even when
// decoding is put off.
PicturePtr Picture::decode(std::string_view bytes, Decoding decoding) {
    PictureFile file = PictureFile::check(bytes);
    if (decoding == Decoding::OnFirstUse)
        return std::make_shared<Picture>(std::move(file));
    return std::make_shared<Picture>(FileReader(file).readPixels());
}

Picture::Picture(std::unique_ptr<Pixels> pixels) : pixels_(std::move(pixels)) {}

Picture::Picture(PictureFile file) {
    // The size must be read before the file is moved away, since the reader borrows its bytes.
    const QSize size = FileReader(file).size();
    undecoded_ = std::make_unique<Undecoded>(Undecoded{std::move(file), size});
}

Picture::~Picture() = default;

// The first call on an undecoded picture changes its state although the method is const, so it
// must not run on two threads at once. Later calls return the same Pixels object, so the reference
// lasts as long as the picture.
const Picture::Pixels& Picture::pixels() const {
    if (const auto pending = std::exchange(undecoded_, nullptr)) {
        try {
            pixels_ = FileReader(pending->file).readPixels();
        } catch (const Error& error) {
            deviceLog("Picture", error.message());
            // Takes the pixels out of a temporary transparent picture of the promised size, so
            // that width() and height() do not change after a failure.
            pixels_ = std::move(create(pending->size.width(), pending->size.height())->pixels_);
        }
    }
    return *pixels_;
}

int Picture::width() const {
    return undecoded_ ? undecoded_->size.width() : pixels_->image.width();
}

int Picture::height() const {
    return undecoded_ ? undecoded_->size.height() : pixels_->image.height();
}

Rect Picture::rect() const {
    return {0, 0, static_cast<double>(width()), static_cast<double>(height())};
}

bool Picture::transparent() const {
    return pixels().image.hasAlphaChannel();
}

// Premultiplied storage loses colour at low alpha: 0x00FF0000 written to a transparent picture
// reads back as 0.
Argb Picture::pixel(int x, int y) const {
    const QImage& image = pixels().image;
    return image.valid(x, y) ? qUnpremultiply(row(image, y)[x]) : 0;
}

void Picture::setPixel(int x, int y, Argb color) {
    // The bounds are tested on pixels(), so a point outside does not count as a change.
    if (pixels().image.valid(x, y))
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
    // The shift comes from the uncut areas, so cutting the source moves the target along. Copying
    // from x = -2 to x = 5 shifts by 7, and the source's column 0 lands on column 7.
    const QPoint shift = cutToPixels({destination.x, destination.y}).topLeft() - asked.topLeft();
    const QRect target = (asked & from.rect()).translated(shift) & pixels().image.rect();
    if (target.isEmpty())
        return;

    QPainter painter(&editPixels().image);
    // Source mode also replaces alpha. An opaque target has none to replace, so black is laid down
    // first, and see-through source pixels mix with that instead of the old content.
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
    // Shares the image as it was before the change, for a picture drawn onto itself. Any other
    // source paints from its own Pixels, so the reduced copy made by paint() stays there for the
    // next draw.
    const Pixels before = source.pixels();
    QPainter painter(&editPixels().image);
    painter.setTransform(transform);
    painter.setOpacity(heldBetween(options.alpha, 0, 1));
    (&source == this ? before : source.pixels()).paint(painter, options.smooth);
}

void Picture::draw(const DisplayObject& source, const DrawOptions& options) {
    // The object may show this very picture, which must not change while it is read.
    QImage canvas = pixels().image.copy();
    LayerCache layers;
    const DrawList list = Flattener(layers, canvas.rect(), options.smooth ? Smoothing::Always : Smoothing::AsAsked)
                              .flatten(source, toQt(options.matrix), heldBetween(options.alpha, 0, 1));
    list.paint(canvas);
    // Stored after the painting is done, so an exception on the way leaves the picture and its
    // revision as they were.
    editPixels().image = std::move(canvas);
}

PicturePtr Picture::clone() const {
    // Both pictures share the image data until one is written to. The clone's revision starts at
    // 0.
    return toPicture(pixels().image);
}

Rect Picture::opaqueBounds() const {
    const QImage& image = pixels().image;
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* const pixels = row(image, y);
        int left = 0;
        int right = image.width();
        // Each row is trimmed from both ends and joined to the result. Pixels 3 to 5 in row 2 and
        // 1 to 4 in row 7 give x 1, y 2, width 5, height 6.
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
    return encode(pixels().image, "jpeg", std::clamp(quality, 1, 100));
}

Bytes Picture::encodePng() const {
    return encode(pixels().image, "png", -1);
}

// The change is counted when the reference is handed out, so a caller that keeps it and writes
// again later goes unnoticed. The call to pixels() also decodes a pending file, without which
// pixels_ would still be null at the return.
Picture::Pixels& Picture::editPixels() {
    ++revision_;
    noteDisplayChange();
    pixels().reduced = {};
    return *pixels_;
}

} // namespace runtime
