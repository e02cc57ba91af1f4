#pragma once

#include <string>

namespace gamemodule {

class TransitionManager;

class ITransition {
public:
    virtual ~ITransition() = default;

    /// For people; the registry has a name of its own for it.
    virtual std::string name() const = 0;
    /// The manager that it draws into, which must outlive every run.
    virtual void setTransitionManager(TransitionManager& manager) = 0;
    /// Makes the pictures and layers of one run.
    virtual void run() = 0;
    /// Draws one frame, or calls the manager's complete() when the time is up.
    virtual void update() = 0;
    /// Takes the layers off and frees them. The manager calls it however a run ends.
    virtual void stop() = 0;
};

} // namespace gamemodule
