#pragma once

#include "runtime/particles/ParticleRenderer.h"

namespace runtime {

/// Draws all particles into one transparent canvas at its origin, which cuts off what lies outside.
class BitmapRenderer : public ParticleRenderer {
public:
    BitmapRenderer(int width, int height);

private:
    void render() override;

    PicturePtr canvas_;
};

} // namespace runtime
