#pragma once

#include "runtime/particles/ParticleRenderer.h"

namespace runtime {

class Bitmap;

/// Gives each particle a display object of its own, so nothing is cut off. A particle's colour plays no part.
class DisplayObjectRenderer : public ParticleRenderer {
private:
    void render() override;
    /// The children are a pool: each frame hands them out anew, in the particles' order.
    Bitmap& bitmapAt(std::size_t index);
};

} // namespace runtime
