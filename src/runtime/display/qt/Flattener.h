#pragma once

#include "runtime/display/qt/DrawList.h"
#include "runtime/display/qt/Placement.h"

#include <QRect>
#include <functional>

namespace runtime {

class DisplayObject;
class LayerCache;
struct Appearance;

/// Turns a display tree into a DrawList. Text, effects and masks that are no upright rectangle become layers.
class Flattener {
public:
    /// What lies outside `viewport`, in the target's pixels, is left out.
    Flattener(LayerCache& layers, const QRect& viewport, Smoothing smoothing);

    /// The root's content and effects under `transform`; its own place, alpha, visibility and mask play no part.
    DrawList flatten(const DisplayObject& root, const QTransform& transform, double alpha = 1) &&;

private:
    /// What an object takes from itself and its ancestors.
    struct Context {
        Placement placement;
        double alpha;
        QRect clip;
    };

    /// Adds the content of a layer to a flattener of that layer's own.
    using Step = void (Flattener::*)(const DisplayObject&, const Context&);
    /// Works on the layer's painted image, given the object's transform onto it.
    using Finish = std::function<void(QImage&, const QTransform&)>;

    void addMasked(const DisplayObject& object, Context context);
    void addWithEffects(const DisplayObject& object, const Context& context);
    void addContent(const DisplayObject& object, const Context& context);
    void addArtwork(const DisplayObject& object, const Context& context);
    /// `reach` is how far `finish` spreads the content, in pixels.
    void addLayer(const DisplayObject& object, const Context& context, const Appearance& appearance, double reach,
                  Step step, const Finish& finish);
    QImage render(const DisplayObject& object, const Placement& placement, QSize size, Step step) const;

    LayerCache& layers_;
    QRect viewport_;
    DrawList list_;
    /// Of the layers that are being rendered around this one, which the cache does not hold yet.
    std::int64_t unfinishedPixels_ = 0;
};

} // namespace runtime
