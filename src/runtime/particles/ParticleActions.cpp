/*
 * Builds the actions as closures that hold only their parameters, so one action serves all
 * particles of an emitter. They work together through the particle's fields, which makes their
 * order matter: move() uses the velocity that earlier actions left, and the actions over life read
 * the energy that age() brings down.
 */
#include "runtime/particles/ParticleActions.h"

#include "runtime/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace runtime::particles {
namespace {

void addScaled(Point& point, Point change, double factor) {
    point.x += change.x * factor;
    point.y += change.y * factor;
}

// Energy runs from 1 to 0, hence the swapped ends. From 2 to 0, at age 1 of 4, energy is 0.75 and
// the result 1.5. An infinite lifetime stays at the birth value.
double overLife(const Particle& particle, double atBirth, double atDeath) {
    return std::lerp(atDeath, atBirth, particle.energy());
}

} // namespace

ParticleAction age() {
    return [](Particle& particle, double seconds) {
        // Holding the age at the lifetime keeps energy from going below 0 and lets the next line
        // compare for equality.
        particle.age = std::min(particle.age + seconds, particle.lifetime);
        particle.dead |= particle.age == particle.lifetime;
    };
}

ParticleAction move() {
    return [](Particle& particle, double seconds) { addScaled(particle.position, particle.velocity, seconds); };
}

ParticleAction linearDrag(double drag) {
    return [=](Particle& particle, double seconds) {
        // Without the cap, a drag of 20 over 0.1 s would take away twice the velocity and turn the
        // particle round.
        addScaled(particle.velocity, particle.velocity, -std::min(drag * seconds, 1.0));
    };
}

ParticleAction accelerate(double x, double y) {
    return [=](Particle& particle, double seconds) { addScaled(particle.velocity, {x, y}, seconds); };
}

ParticleAction randomDrift(double x, double y) {
    return [=](Particle& particle, double seconds) {
        addScaled(particle.velocity, {randomBetween(-x, x), randomBetween(-y, y)}, seconds);
    };
}

ParticleAction dieOutside(Rect area) {
    return [=](Particle& particle, double) { particle.dead |= !area.contains(particle.position); };
}

ParticleAction scaleOverLife(double atBirth, double atDeath) {
    return [=](Particle& particle, double) { particle.scale = overLife(particle, atBirth, atDeath); };
}

ParticleAction fade(double atBirth, double atDeath) {
    return [=](Particle& particle, double) { particle.alpha = overLife(particle, atBirth, atDeath); };
}

ParticleAction colorChange(Argb atBirth, Argb atDeath) {
    return [=](Particle& particle, double) {
        const auto channel = [&](int shift) {
            return static_cast<Rgb>(std::lround(overLife(particle, atBirth >> shift & 0xFF, atDeath >> shift & 0xFF)));
        };
        particle.alpha = channel(24) / 255.0;
        particle.color = channel(16) << 16 | channel(8) << 8 | channel(0);
    };
}

ParticleAction rotateToDirection() {
    return [](Particle& particle, double) {
        particle.rotation = std::atan2(particle.velocity.y, particle.velocity.x) * 180 / std::numbers::pi;
    };
}

} // namespace runtime::particles
