#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/particles/Emitter.h"

#include <vector>

namespace runtime {

/// Steps its emitters with every frame and shows their particles, those of a later emitter above. It lets the pointer
/// through to what lies beneath.
class ParticleRenderer : public Sprite {
public:
    ParticleRenderer();

    void addEmitter(Emitter emitter) { emitters_.push_back(std::move(emitter)); }
    const std::vector<Emitter>& emitters() const { return emitters_; }

    /// Shows the particles at once, and steps them from the next frame on.
    void start();
    /// The particles stay where they are.
    void stop() { frames_.cancel(); }

protected:
    virtual void render() = 0;

private:
    void step();

    std::vector<Emitter> emitters_;
    double lastStep_ = 0;
    Handle frames_;
};

} // namespace runtime
