/*
 * Looks drawings up by name in a map that the first call fills from the icon collection's JSON
 * file.
 */
#include "packer/pictures/Drawings.h"

#include <nlohmann/json.hpp>

namespace packer {

std::optional<std::string> Drawings::find(const std::string& name) {
    if (bodies_.empty())
        load();
    const auto found = bodies_.find(name);
    return found == bodies_.end() ? std::nullopt : std::optional(found->second);
}

void Drawings::load() {
    const Path file = job_.dependOn(job_.contentPath("node_modules/@iconify-json/noto/icons.json"));
    auto collection = nlohmann::json::parse(readFile(file));
    // The text is moved, not copied, since the parsed collection is dropped right afterwards. A
    // missing key throws.
    for (const auto& icon : collection.at("icons").items())
        bodies_[icon.key()] = std::move(icon.value().at("body").get_ref<std::string&>());
}

} // namespace packer
