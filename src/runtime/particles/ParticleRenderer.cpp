#include "runtime/particles/ParticleRenderer.h"

#include "runtime/core/time/Clock.h"
#include "runtime/core/time/Scheduler.h"

#include <algorithm>

namespace runtime {
namespace {

/// After a stall the effect goes on where it was, rather than emitting all that it has missed in one clump.
constexpr double LONGEST_STEP_SECONDS = 0.1;

} // namespace

ParticleRenderer::ParticleRenderer() {
    setMouseEnabled(false);
    setMouseChildren(false);
}

void ParticleRenderer::start() {
    lastStep_ = elapsedTime();
    frames_ = onFrame([this] { step(); });
    render();
}

void ParticleRenderer::step() {
    const double now = elapsedTime();
    for (Emitter& emitter : emitters_)
        emitter.update(std::min((now - lastStep_) / 1000, LONGEST_STEP_SECONDS));
    lastStep_ = now;
    render();
}

} // namespace runtime
