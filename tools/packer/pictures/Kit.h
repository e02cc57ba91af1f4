#pragma once

#include "packer/Job.h"

#include <list>
#include <map>
#include <string>

namespace packer {

/// The materials and furniture in kit/*.svg, which every picture source can use by id.
class Kit {
public:
    explicit Kit(Job& job) : job_(job) {}

    /// The definition with that id, or a null node. The job comes to depend on the file that holds it.
    pugi::xml_node find(const std::string& id);

private:
    struct Definition {
        Path file;
        pugi::xml_node element;
    };

    void load();

    Job& job_;
    std::list<pugi::xml_document> documents_;
    std::multimap<std::string, Definition> definitions_;
};

} // namespace packer
