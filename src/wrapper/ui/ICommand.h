#pragma once

#include <memory>
#include <string>

namespace wrapper {

/// What a button does.
class ICommand {
public:
    virtual ~ICommand() = default;

    virtual std::string getLabel() const = 0;
    virtual void execute() = 0;
};

using CommandPtr = std::shared_ptr<ICommand>;

} // namespace wrapper
