#pragma once

#include "runtime/particles/Particle.h"

// The steps from which an emitter's behaviour is put together. Rates are per second.
namespace runtime::particles {

/// A particle dies at the end of its lifetime. The actions that take two values need this one before them.
ParticleAction age();
ParticleAction move();
/// Takes that share of the velocity away each second, but never reverses it.
ParticleAction linearDrag(double drag);
ParticleAction accelerate(double x, double y);
/// A new random acceleration at every step, up to that much either way.
ParticleAction randomDrift(double x, double y);
ParticleAction dieOutside(Rect area);
ParticleAction scaleOverLife(double atBirth, double atDeath);
ParticleAction fade(double atBirth, double atDeath);
ParticleAction colorChange(Argb atBirth, Argb atDeath);
ParticleAction rotateToDirection();

} // namespace runtime::particles
