#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/imaging/Picture.h"

#include <functional>
#include <limits>

namespace runtime {

/// Lengths are in the units of the renderer, times in seconds.
struct Particle {
    Point position;
    Point velocity;
    double scale = 1;
    /// Degrees.
    double rotation = 0;
    /// Both multiply the image's own.
    Rgb color = 0xFFFFFF;
    double alpha = 1;

    double age = 0;
    double lifetime = std::numeric_limits<double>::infinity();
    bool dead = false;

    /// 1 at birth, 0 at the end of the lifetime.
    double energy() const { return 1 - age / lifetime; }
};

/// Changes a particle by one step of that many seconds.
using ParticleAction = std::function<void(Particle&, double seconds)>;

/// What a particle looks like at scale 1: the picture, stretched to `size` and centred on the particle.
struct ParticleImage {
    PicturePtr picture;
    Size size;

    /// From the picture's pixels to the renderer's coordinates.
    Matrix matrixFor(const Particle& particle) const {
        const Rect pixels = picture->rect();
        return Matrix::translation(-pixels.width / 2, -pixels.height / 2)
            .then(Matrix::scaling(particle.scale * size.width / pixels.width,
                                  particle.scale * size.height / pixels.height))
            .then(Matrix::rotation(particle.rotation))
            .then(Matrix::translation(particle.position.x, particle.position.y));
    }
};

} // namespace runtime
