/*
 * Turns elapsed time into new particles, then runs each action over all of them, newborn ones
 * included, and last removes the dead in a way that keeps the oldest first.
 */
#include "runtime/particles/Emitter.h"

#include <cmath>

namespace runtime {

void Emitter::update(double seconds) {
    // At 25 a second, a step of 0.1 s makes 2.5 due: two are emitted and 0.5 waits.
    for (due_ += settings_.rate * seconds; due_ >= 1; --due_)
        emit();
    for (const ParticleAction& action : settings_.actions) {
        for (Particle& particle : particles_)
            action(particle, seconds);
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.dead; });
}

void Emitter::runAhead(double seconds, double stepSeconds) {
    for (long steps = std::lround(seconds / stepSeconds); steps > 0; --steps)
        update(stepSeconds);
}

void Emitter::emit() {
    Particle& particle = particles_.emplace_back();
    if (settings_.initialise)
        settings_.initialise(particle);
    particle.position.x += settings_.position.x;
    particle.position.y += settings_.position.y;
}

} // namespace runtime
