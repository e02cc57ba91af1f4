#pragma once

#include "packer/Job.h"

#include <map>
#include <optional>
#include <string>

namespace packer {

/// The pinned collection of object drawings. It is large, so it is read at first use.
class Drawings {
public:
    /// The side of the square that every drawing is made in.
    static constexpr int box = 128;

    explicit Drawings(Job& job) : job_(job) {}

    /// The drawing's SVG elements, as text.
    std::optional<std::string> find(const std::string& name);

private:
    void load();

    Job& job_;
    std::map<std::string, std::string> bodies_;
};

} // namespace packer
