/*
 * Wraps a label, a function and its arguments as a command, so a button can run it without knowing
 * the function. The arguments are stored once and passed again on each execute().
 */
#pragma once

#include "runtime/core/values/Function.h"
#include "wrapper/ui/ICommand.h"

namespace wrapper {

/// Calls a function with fixed arguments.
class InlineCommand : public ICommand {
public:
    InlineCommand(std::string label, runtime::Function callback, runtime::Arguments args = {})
        : label_(std::move(label)), callback_(std::move(callback)), args_(std::move(args)) {}

    std::string getLabel() const override { return label_; }
    void execute() override { callback_(args_); }

private:
    std::string label_;
    runtime::Function callback_;
    runtime::Arguments args_;
};

} // namespace wrapper
