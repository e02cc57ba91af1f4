#pragma once

#include "runtime/display/qt/Fingerprint.h"

#include <QImage>
#include <QPointF>
#include <cstdint>
#include <unordered_map>

namespace runtime {

/// Something rendered ahead at the target's scale, to be copied into place.
struct Layer {
    QImage image;
    /// From the rendered object's origin to the image's corner, in pixels.
    QPointF offset;
};

/// Keeps the layers that are on show, and a few of those that were.
class LayerCache {
public:
    /// Null for one that is not kept.
    const Layer* find(Fingerprint fingerprint);
    const Layer& keep(Fingerprint fingerprint, Layer layer);
    /// False only for a display that is not sane, whose further layers are then left out.
    bool hasRoomFor(std::int64_t pixels) const;
    /// Lets go of the layers longest out of use.
    void endFrame();

private:
    struct Entry {
        Layer layer;
        std::uint64_t lastFrame;
    };

    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint64_t frame_ = 0;
    qsizetype bytes_ = 0;
};

} // namespace runtime
