#pragma once

namespace gamemodule {

/// What the MouseEmulator's cursor can click.
class EmulatedMouseClickInterface {
public:
    virtual ~EmulatedMouseClickInterface() = default;

    /// The point is in native game coordinates. Gives true when the object took the click.
    virtual bool registerClick(double x, double y) = 0;
};

} // namespace gamemodule
