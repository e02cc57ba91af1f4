/*
 * Walks a display tree from back to front and adds one draw item for each artwork or layer that
 * touches the clip. A child goes through addMasked or addWithEffects and on to addContent, which
 * adds its artwork and then its children. What cannot be drawn directly goes to addLayer, which
 * looks in the cache and otherwise lets a nested Flattener render the same object into an image of
 * its own. The cache is shared by the nested ones, while clip, alpha and draw list start afresh in
 * each.
 */
#include "runtime/display/qt/Flattener.h"

#include "runtime/display/DisplayObject.h"
#include "runtime/display/PaintStatistics.h"
#include "runtime/display/qt/Appearance.h"
#include "runtime/display/qt/Effects.h"
#include "runtime/display/qt/LayerCache.h"
#include "runtime/imaging/qt/Conversions.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

/// In pixels. Filters that reach further are cut off.
constexpr double LONGEST_REACH = 400;

/// With a pixel to spare for rounding and soft edges.
QRect pixelsTouched(const QTransform& transform, const Rect& bounds) {
    return isPaintable(transform, bounds) ? grown(enclosingPixels(transform.mapRect(toQt(bounds))), 1) : QRect();
}

/// All but the shift.
Fingerprint shapeOf(const QTransform& transform) {
    // Leaving out the shift lets an object that merely moved find its old layer again.
    return Fingerprint().add(transform.m11(), transform.m12(), transform.m13(), transform.m21(), transform.m22(),
                             transform.m23(), transform.m33());
}

QPointF shiftOf(const QTransform& transform) {
    return {transform.dx(), transform.dy()};
}

double scaleOf(const QTransform& transform) {
    // The square root of the change in area: a stretch of 2 by 8 has determinant 16 and counts as
    // scale 4. What is not finite becomes 0.
    const double scale = std::sqrt(std::abs(transform.determinant()));
    return std::isfinite(scale) ? scale : 0;
}

bool isRectangle(const QPainterPath& path) {
    QPainterPath box;
    box.addRect(path.boundingRect());
    // Compares point by point, so a rectangle drawn from another corner does not match. It then
    // takes the slower way through a layer.
    return path.isEmpty() || path == box;
}

void keepOnly(QImage& image, const QPainterPath& outline) {
    QImage stencil(image.size(), QImage::Format_Alpha8);
    stencil.fill(0);
    QPainter painter(&stencil);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, Qt::black);
    painter.end();

    painter.begin(&image);
    // DestinationIn multiplies the image by the stencil's alpha. The stencil is as large as the
    // image, so what lies outside the outline is cleared and its edge stays soft.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(QPoint(), stencil);
}

} // namespace

Flattener::Flattener(LayerCache& layers, const QRect& viewport, Smoothing smoothing)
    : layers_(layers), viewport_(viewport), list_{.smoothing = smoothing} {}

DrawList Flattener::flatten(const DisplayObject& root, const QTransform& transform, double alpha) && {
    addWithEffects(root, {Placement(root, transform), alpha, viewport_});
    return std::move(list_);
}

void Flattener::addMasked(const DisplayObject& object, Context context) {
    const QTransform& transform = context.placement.transform();
    const QPainterPath outline = maskOutline(object);
    const Rect box = fromQt(outline.boundingRect());
    if (!isPaintable(transform, box))
        return;
    if (isUpright(transform) && isRectangle(outline)) {
        // An upright rectangle needs no layer: it only narrows the clip, with its edges moved to
        // whole pixels. The context is passed by value so that this stays with the masked object
        // and what is below it.
        context.clip &= nearestPixels(transform.mapRect(toQt(box)));
        addWithEffects(object, context);
        return;
    }

    Appearance appearance = Appearance::of(object);
    // The finished image depends on effects and outline as well, so both must be in the key, or a
    // changed mask would find the old layer.
    appearance.fingerprint.add(Effects(object).fingerprint(), fingerprintOf(outline));
    // Nothing outside the mask survives, so the mask's box decides the size of the layer. The step
    // is addWithEffects, so shadows are painted first and then cut by the mask.
    appearance.extent = box;
    addLayer(object, context, appearance, 0, &Flattener::addWithEffects,
             [&](QImage& image, const QTransform& toImage) { keepOnly(image, toImage.map(outline)); });
}

void Flattener::addWithEffects(const DisplayObject& object, const Context& context) {
    if (!Effects::presentOn(object)) {
        addContent(object, context);
        return;
    }
    const Effects effects(object);
    const double scale = scaleOf(context.placement.transform());
    Appearance appearance = Appearance::of(object);
    appearance.fingerprint.add(effects.fingerprint());
    // The step is addContent because addWithEffects would come back here without end. The reach is
    // turned from the object's units into pixels.
    addLayer(object, context, appearance, effects.reach() * scale, &Flattener::addContent,
             [&](QImage& image, const QTransform&) {
                 ++PaintStatistics::current().filterBuilds;
                 effects.apply(image, scale);
             });
}

void Flattener::addContent(const DisplayObject& object, const Context& context) {
    // A costly artwork gets a layer of its own, without the children, so a change in a child does
    // not render it again.
    if (const Artwork* artwork = object.artwork(); artwork && artwork->costly())
        addLayer(object, context, {artwork->fingerprint(), artwork->paintedBounds()}, 0, &Flattener::addArtwork, {});
    else if (artwork)
        addArtwork(object, context);

    for (const auto& child : object.childSpan()) {
        if (!isShown(*child))
            continue;
        // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25.
        const Context inner{context.placement.of(*child), context.alpha * child->alpha(), context.clip};
        if (child->mask())
            addMasked(*child, inner);
        else
            addWithEffects(*child, inner);
    }
}

void Flattener::addArtwork(const DisplayObject& object, const Context& context) {
    const Artwork& artwork = *object.artwork();
    const QTransform& transform = context.placement.transform();
    DrawItem item{.bounds = pixelsTouched(transform, artwork.paintedBounds()) & context.clip,
                  .alpha = context.alpha,
                  .artwork = &artwork,
                  .transform = transform};
    if (item.bounds.isEmpty())
        return;

    if (context.alpha == 1 && isUpright(transform) && artwork.opaque()) {
        constexpr double TOLERANCE = 0.01;
        const QRectF covered = transform.mapRect(toQt(artwork.paintedBounds()));
        // Keeps only pixels that are wholly covered. An extent of 10.3 to 20.6 is enclosed by 10
        // to 21 and shrinks to 11 to 20. The tolerance lets 10 to 20 widen to 9 to 21 first, so
        // that it shrinks back to itself and loses no edge to rounding.
        item.cover = grown(enclosingPixels(covered.adjusted(-TOLERANCE, -TOLERANCE, TOLERANCE, TOLERANCE)), -1);
        // Something thinner than a pixel shrinks to less than nothing, and must become empty
        // before it is intersected.
        item.cover = item.cover.isValid() ? item.cover & context.clip : QRect();
    }
    // The shift counts here, unlike in a layer's key, since the item is drawn at this very place.
    item.fingerprint.add(artwork.fingerprint(), shapeOf(transform), fromQt(shiftOf(transform)), item.alpha,
                         fromQt(item.bounds));
    list_.items.push_back(std::move(item));
}

void Flattener::addLayer(const DisplayObject& object, const Context& context, const Appearance& appearance,
                         double reach, Step step, const Finish& finish) {
    const QTransform& transform = context.placement.transform();
    const int margin = nearestPixel(std::ceil(std::min(reach, LONGEST_REACH)));
    const QRect content = appearance.spatial ? viewport_ : pixelsTouched(transform, appearance.extent);
    // The margin leaves room for what the finish step spreads. It also lets content just outside
    // the clip still throw its shadow into it.
    QRect area = grown(content, margin);
    if (content.isEmpty() || !area.intersects(context.clip))
        return;

    // A layer that holds the whole of a flat object serves wherever the object moves. Any other is for one place.
    Fingerprint key = Fingerprint().add(appearance.fingerprint, shapeOf(transform));
    // With a viewport of 800 by 600 and a margin of 22, this is 848 by 648. A layer with no more
    // pixels than that is rendered whole; a larger one is cut to it.
    const QRect needed = grown(viewport_, margin + 2);
    if (appearance.spatial || !transform.isAffine() || pixelCount(area) > pixelCount(needed)) {
        area &= needed;
        // A cut layer lacks what lay outside, and under a projective transform a new shift is more
        // than a move. Such a layer must match in shift and area too.
        key.add(fromQt(shiftOf(transform)), fromQt(area));
    }

    const Layer* layer = layers_.find(key);
    if (!layer) {
        // Layers still being rendered around this one are not in the cache's count, so they are
        // added here. Without room the object is left out of the list.
        if (!layers_.hasRoomFor(unfinishedPixels_ + pixelCount(area)))
            return;
        const Placement placement = context.placement.relativeTo(area.topLeft());
        QImage image = render(object, placement, area.size(), step);
        if (finish)
            finish(image, placement.transform());
        // The offset is kept relative to the shift, so a later frame need only add its own. With
        // shift 100.4 and corner 95 it is -5.4; at shift 130.4 the corner falls on 125.
        layer = &layers_.keep(key, {std::move(image), area.topLeft() - shiftOf(transform)});
    }

    const QPointF corner = shiftOf(transform) + layer->offset;
    const QPoint position(nearestPixel(corner.x()), nearestPixel(corner.y()));
    DrawItem item{.bounds = QRect(position, layer->image.size()) & context.clip,
                  .alpha = context.alpha,
                  .layer = layer->image,
                  .layerPosition = position};
    // The cache key stands for the image's content, so a layer rendered anew changes the item's
    // fingerprint.
    item.fingerprint.add(layer->image.cacheKey(), fromQt(position), item.alpha, fromQt(item.bounds));
    if (!item.bounds.isEmpty())
        list_.items.push_back(std::move(item));
}

QImage Flattener::render(const DisplayObject& object, const Placement& placement, QSize size, Step step) const {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    // Starts with alpha 1 and the whole image as clip, because addLayer applies the object's own
    // alpha and clip when it places the layer. Applying them here as well would count alpha twice
    // and store a clipped image under a key that does not mention the clip.
    Flattener inner(layers_, image.rect(), list_.smoothing);
    inner.unfinishedPixels_ = unfinishedPixels_ + pixelCount(image.rect());
    (inner.*step)(object, {placement, 1, image.rect()});
    inner.list_.paint(image);
    return image;
}

} // namespace runtime
