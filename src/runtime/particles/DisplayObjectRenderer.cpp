/*
 * Lays the particles of all emitters, in order, over Bitmap children by one running index.
 * Children are reused from frame to frame, so each property has to be set again for its new
 * particle.
 */
#include "runtime/particles/DisplayObjectRenderer.h"

#include "runtime/display/Bitmap.h"

namespace runtime {

void DisplayObjectRenderer::render() {
    std::size_t shown = 0;
    for (const Emitter& emitter : emitters()) {
        const ParticleImage& image = emitter.image();
        const Rect pixels = image.picture->rect();
        for (const Particle& particle : emitter.particles()) {
            // The matrix centres the picture on the particle, while a Bitmap is placed by its
            // corner, so the corner is mapped through scale and rotation first.
            const Point corner = image.matrixFor(particle).map(Point{0, 0});
            Bitmap& bitmap = bitmapAt(shown++);
            bitmap.setPicture(image.picture);
            bitmap.setPosition(corner.x, corner.y);
            bitmap.setScale(particle.scale * image.size.width / pixels.width,
                            particle.scale * image.size.height / pixels.height);
            bitmap.setRotation(particle.rotation);
            bitmap.setAlpha(particle.alpha);
        }
    }
    while (children().size() > shown)
        removeChild(*children().back());
}

Bitmap& DisplayObjectRenderer::bitmapAt(std::size_t index) {
    if (index == children().size())
        addChild(std::make_shared<Bitmap>());
    return dynamic_cast<Bitmap&>(*children()[index]);
}

} // namespace runtime
