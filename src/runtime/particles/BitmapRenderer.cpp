/*
 * Repaints one canvas picture from nothing on each render, so no drawing carries over between
 * frames. A single Bitmap child, added at construction, shares that picture and shows it. render()
 * walks the emitters and their particles in order, so later ones cover earlier ones.
 */
#include "runtime/particles/BitmapRenderer.h"

#include "runtime/display/Bitmap.h"
#include "runtime/imaging/qt/Conversions.h"
#include "runtime/imaging/qt/Pixels.h"

#include <QPainter>
#include <span>

namespace runtime {
namespace {

QImage multiplied(const QImage& image, Rgb color) {
    // White, the default colour, would change nothing, so the image goes back without a copy.
    if (color == 0xFFFFFF)
        return image;

    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < result.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(result.scanLine(y)), result.width())) {
            // Colours are premultiplied, and scaling them by at most 1 keeps them within alpha:
            // 200 tinted with 128 gives 100.
            pixel = qRgba(qRed(pixel) * qRed(color) / 255, qGreen(pixel) * qGreen(color) / 255,
                          qBlue(pixel) * qBlue(color) / 255, qAlpha(pixel));
        }
    }
    return result;
}

} // namespace

BitmapRenderer::BitmapRenderer(int width, int height) : canvas_(Picture::create(width, height)) {
    addChild(std::make_shared<Bitmap>(canvas_));
}

void BitmapRenderer::render() {
    QImage& canvas = canvas_->editPixels().image;
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    for (const Emitter& emitter : emitters()) {
        const ParticleImage& image = emitter.image();
        for (const Particle& particle : emitter.particles()) {
            painter.setTransform(toQt(image.matrixFor(particle)));
            painter.setOpacity(particle.alpha);
            painter.drawImage(0, 0, multiplied(image.picture->pixels().image, particle.color));
        }
    }
}

} // namespace runtime
