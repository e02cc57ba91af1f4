#pragma once

#include "runtime/particles/Particle.h"

#include <functional>
#include <vector>

namespace runtime {

/// A steady source of particles and the rules by which they live. A ParticleRenderer steps and shows it.
class Emitter {
public:
    struct Settings {
        /// Particles a second.
        double rate = 0;
        Point position;
        ParticleImage image;
        /// Sets up a new particle; the position that it gives counts from the emitter's.
        std::function<void(Particle&)> initialise;
        /// Applied in order at every step; see ParticleActions.h.
        std::vector<ParticleAction> actions;
    };

    explicit Emitter(Settings settings) : settings_(std::move(settings)) {}

    /// Emits what is due, applies the actions and drops the dead.
    void update(double seconds);
    void runAhead(double seconds, double stepSeconds);

    const ParticleImage& image() const { return settings_.image; }
    /// The oldest first.
    const std::vector<Particle>& particles() const { return particles_; }

private:
    void emit();

    Settings settings_;
    std::vector<Particle> particles_;
    /// The fraction of a particle that earlier steps have left over.
    double due_ = 0;
};

} // namespace runtime
