#pragma once

#include "packer/modules/ModuleFile.h"
#include "packer/pictures/Studio.h"

#include <compare>
#include <map>
#include <set>
#include <string>

namespace packer {

/// A `module.xml` whose assets name the files they are made from, in place of entries.
class ModuleSource {
public:
    ModuleSource(Studio& studio, Path file) : studio_(studio), file_(std::move(file)) {}

    /// Writes nothing when a source has a fault.
    void pack(const Path& output);

private:
    /// Everything that decides an entry's bytes; assets of equal recipes share one entry.
    struct Recipe {
        Path source;
        Path format; ///< A file extension.
        int tune;

        auto operator<=>(const Recipe&) const = default;
    };

    void addAsset(pugi::xml_node asset);
    Recipe recipeOf(pugi::xml_node asset) const;
    std::string make(const Recipe& recipe);

    Studio& studio_;
    Path file_;
    ModuleFile module_;
    std::set<std::string> names_;
    std::map<Recipe, std::string> entries_;
};

} // namespace packer
