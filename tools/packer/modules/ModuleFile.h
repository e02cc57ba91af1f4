#pragma once

#include "packer/Files.h"

#include <string>
#include <vector>

namespace packer {

/// A module file in the making: a zip archive of `module.xml` and the entries that its assets name.
class ModuleFile {
public:
    ModuleFile();

    /// The root element of `module.xml`.
    pugi::xml_node description() const { return description_.document_element(); }

    void addEntry(std::string name, std::string bytes) { entries_.push_back({std::move(name), std::move(bytes)}); }
    pugi::xml_node addAsset(const std::string& name, const std::string& kind, const std::string& entry);

    /// The same contents always give the same bytes. Throws `std::runtime_error`.
    void write(const Path& file) const;

private:
    struct Entry {
        std::string name;
        std::string bytes;
    };

    pugi::xml_document description_;
    std::vector<Entry> entries_;
};

} // namespace packer
