#pragma once

#include <string>

namespace gamemodule {

/// An object that carries out action texts.
class ActionInterface {
public:
    virtual ~ActionInterface() = default;

    virtual void performAction(const std::string& action) = 0;
};

} // namespace gamemodule
