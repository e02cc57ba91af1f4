/*
 * Indexes the elements with ids inside the `defs` of the kit's files at first use, then answers
 * lookups by id. Only files that a lookup touches become dependencies.
 */
#include "packer/pictures/Kit.h"

#include "packer/pictures/Svg.h"

namespace packer {

pugi::xml_node Kit::find(const std::string& id) {
    if (documents_.empty())
        load();
    const auto [first, end] = definitions_.equal_range(id);
    if (first == end)
        return {};
    // A repeated id is a fault only once it is asked for; the first file in path order wins.
    if (const auto second = std::next(first); second != end)
        job_.fault(job_.dependOn(second->second.file),
                   "the id \"" + id + "\" is already defined in " + first->second.file.filename().string());
    job_.dependOn(first->second.file);
    return first->second.element;
}

void Kit::load() {
    std::error_code noKit;
    // With the error code, a missing folder gives an empty range instead of an exception.
    const std::filesystem::directory_iterator folder(job_.contentPath("kit"), noKit);
    // The set sorts the files, as directory order is unspecified.
    for (const Path& file : std::set<Path>(begin(folder), end(folder))) {
        if (file.extension() != ".svg")
            continue;
        // A list never moves its documents, so the stored nodes stay valid.
        const pugi::xml_node root = documents_.emplace_back(readXml(file)).document_element();
        for (const pugi::xml_node defs : root.children("defs")) {
            for (const pugi::xml_node element : elementsOf(defs)) {
                if (const auto id = element.attribute("id"))
                    definitions_.emplace(id.value(), Definition{file, element});
            }
        }
    }
}

} // namespace packer
