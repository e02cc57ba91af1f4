/*
 * Reads an object's saturation, tint and filters once, holds most of their numbers within limits,
 * and paints them into an already rendered image. The constructor turns each filter into a shadow,
 * so later steps know a single kind. Fingerprint and reach are taken from the same held values
 * that are painted, so they agree with what apply does. Apply works in a fixed order, colours
 * first and shadows last, and changes the image in place.
 */
#include "runtime/display/qt/Effects.h"

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Numbers.h"
#include "runtime/imaging/qt/AlphaPlane.h"
#include "runtime/imaging/qt/Conversions.h"

#include <QImage>
#include <QPainter>
#include <span>

namespace runtime {
namespace {

constexpr std::size_t MOST_FILTERS = 8;
constexpr double LONGEST_FILTER_LENGTH = 255;
constexpr double GREATEST_STRENGTH = 255;
constexpr int MOST_PASSES = 3;
constexpr int HIGHEST_QUALITY = 15;
constexpr double GREATEST_SATURATION = 16;

DropShadowFilter asShadow(const DropShadowFilter& shadow) {
    return shadow;
}

DropShadowFilter asShadow(const GlowFilter& glow) {
    // A glow is a shadow with zero distance and angle, so it spreads evenly around the shape.
    return {0, 0, glow.color, glow.alpha, glow.blurX, glow.blurY, glow.strength, glow.quality};
}

DropShadowFilter usable(DropShadowFilter shadow) {
    // Three passes already give a bell curve; wider ones stand in for any more.
    const int quality = std::clamp(shadow.quality, 1, HIGHEST_QUALITY);
    shadow.quality = std::min(quality, MOST_PASSES);
    // Spread grows with the square root of the number of passes. Quality 12 becomes 3 passes with
    // blurs widened by sqrt(12 / 3) = 2, so a blur of 10 turns into 20.
    const double widening = std::sqrt(static_cast<double>(quality) / shadow.quality);
    shadow.blurX = heldBetween(shadow.blurX * widening, 0, LONGEST_FILTER_LENGTH);
    shadow.blurY = heldBetween(shadow.blurY * widening, 0, LONGEST_FILTER_LENGTH);
    shadow.distance = heldBetween(shadow.distance, -LONGEST_FILTER_LENGTH, LONGEST_FILTER_LENGTH);
    shadow.angle = finiteOrZero(shadow.angle);
    shadow.alpha = heldBetween(shadow.alpha, 0, 1);
    shadow.strength = heldBetween(shadow.strength, 0, GREATEST_STRENGTH);
    return shadow;
}

void saturate(QImage& image, double saturation) {
    // Saturation in 256ths: 1 gives 256, which leaves a pixel as it is, and 0 gives plain grey.
    const int factor = nearestPixel(saturation * 256);
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), pixelCount(image.rect()))) {
        const int grey = (qRed(pixel) * 77 + qGreen(pixel) * 150 + qBlue(pixel) * 29) / 256;
        const auto moved = [&](int channel) {
            // Pixels are premultiplied, so no channel may exceed alpha. At saturation 2 an opaque
            // (200, 0, 0) has grey 60; red moves to 340 and is held to 255, green and blue move to
            // -60 and are held to 0.
            return std::clamp(grey + (channel - grey) * factor / 256, 0, qAlpha(pixel));
        };
        pixel = qRgba(moved(qRed(pixel)), moved(qGreen(pixel)), moved(qBlue(pixel)), qAlpha(pixel));
    }
}

void paintTint(QImage& image, const Tint& tint) {
    QPainter painter(&image);
    // SourceAtop leaves the image's alpha alone, so transparent pixels stay transparent instead of
    // filling with the tint.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(image.rect(), toColor(tint.color, tint.amount));
}

void paintShadow(QImage& image, const DropShadowFilter& shadow, double scale) {
    // The shape is taken from the image as it stands, earlier shadows included, so a later filter
    // also surrounds those.
    AlphaPlane shape(image);
    shape.blur(shadow.blurX * scale, shadow.blurY * scale, shadow.quality);
    const Point offset = Matrix::rotation(shadow.angle).map(Point{shadow.distance * scale, 0});

    QPainter painter(&image);
    // DestinationOver puts the shadow behind what is already painted.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.drawImage(QPoint(nearestPixel(offset.x), nearestPixel(offset.y)),
                      shape.colored(toColor(shadow.color, shadow.alpha), shadow.strength));
}

} // namespace

bool Effects::presentOn(const DisplayObject& object) {
    return !object.filters().empty() || object.tint().amount > 0 || object.saturation() != 1;
}

Effects::Effects(const DisplayObject& object)
    : saturation_(heldBetween(object.saturation(), -GREATEST_SATURATION, GREATEST_SATURATION)), tint_(object.tint()) {
    for (const Filter& filter : object.filters()) {
        const DropShadowFilter shadow = usable(std::visit([](const auto& each) { return asShadow(each); }, filter));
        // Shadows that would not show are dropped before the limit is tested, so they use up none
        // of the places.
        if (shadow.alpha > 0 && shadow.strength > 0 && shadows_.size() < MOST_FILTERS)
            shadows_.push_back(shadow);
    }
}

Fingerprint Effects::fingerprint() const {
    Fingerprint print = Fingerprint().add(saturation_, tint_.color, tint_.amount);
    for (const DropShadowFilter& shadow : shadows_) {
        print.add(shadow.distance, shadow.angle, shadow.color, shadow.alpha, shadow.blurX, shadow.blurY,
                  shadow.strength, shadow.quality);
    }
    return print;
}

double Effects::reach() const {
    double total = 0;
    // Reaches add up because each shadow is cast by the ones before it too. Distance 4, blur 10
    // and 3 passes reach 4 + (5 + 1) * 3 = 22.
    for (const DropShadowFilter& shadow : shadows_)
        total += std::abs(shadow.distance) + (std::max(shadow.blurX, shadow.blurY) / 2 + 1) * shadow.quality;
    return total;
}

void Effects::apply(QImage& image, double scale) const {
    // Saturation and tint come before the shadows, which therefore keep their own colours.
    if (saturation_ != 1)
        saturate(image, saturation_);
    if (tint_.amount > 0)
        paintTint(image, tint_);
    for (const DropShadowFilter& shadow : shadows_)
        paintShadow(image, shadow, scale);
}

} // namespace runtime
