#pragma once

namespace runtime {
class ClassDomain;
}

namespace wrapper {

/// A game that draws through the GPU display framework takes its touches apart from the display tree, so a wrapper
/// screen that covers it must switch them off. Such a game exports CORE_CLASS, whose member "currentRoot" is an object
/// with the writable flag "touchable".
class GpuFramework {
public:
    static constexpr char CORE_CLASS[] = "gpu2d.core.Framework";

    /// Sets the app object's `usesGpuFramework` and `gpuFrameworkReference` for the game that has just loaded.
    static void probe(const runtime::ClassDomain& gameDomain);

    /// For any other game these only log.
    static void stopInput();
    static void resumeInput();
};

} // namespace wrapper
