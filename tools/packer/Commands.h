/*
 * Describes a command by its help texts, the fewest arguments it accepts and the function that
 * carries it out.
 */
#pragma once

#include "packer/pictures/Studio.h"

#include <span>
#include <string>
#include <string_view>

namespace packer {

using Arguments = std::span<const std::string>;

struct Command {
    std::string_view name;
    std::string_view parameters;
    std::string_view purpose;
    std::size_t leastArguments;
    void (*run)(Studio&, Arguments);
};

std::span<const Command> commands();

} // namespace packer
