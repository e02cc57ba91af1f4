/*
 * Gathers the dependencies and faults of one run, both without duplicates, and writes the
 * dependencies as a rule for Make.
 */
#include "packer/Job.h"

#include <algorithm>

namespace packer {
namespace {

std::string escapedForMake(const Path& file) {
    std::string escaped;
    for (const char character : std::filesystem::absolute(file).string()) {
        if (character == ' ' || character == '#')
            escaped += '\\';
        else if (character == '$')
            escaped += '$';
        escaped += character;
    }
    return escaped;
}

} // namespace

Path Job::dependOn(const Path& file) {
    dependencies_.insert(file);
    return file;
}

std::string Job::dependencyRule(const Path& output) const {
    std::string rule = escapedForMake(output) + ":";
    for (const Path& file : dependencies_)
        rule += " \\\n  " + escapedForMake(file);
    return rule + "\n";
}

void Job::fault(const Path& file, const std::string& text) {
    std::string line = file.string() + ": " + text;
    // Keeps the first report of a fault, in the order found.
    if (std::ranges::find(faults_, line) == faults_.end())
        faults_.push_back(std::move(line));
}

} // namespace packer
