/*
 * Reads and writes whole files for the packer and turns any failure into an exception that names
 * the file.
 */
#include "packer/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace packer {

std::string readFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

pugi::xml_document readXml(const Path& file) {
    const std::string text = readFile(file);
    pugi::xml_document document;
    // Keeps text made only of white space, which the default options would drop.
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + result.description());
    }
    return document;
}

void writeFile(const Path& file, std::string_view bytes) {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushes before the check, so that an error held back by the buffer is noticed here and not
    // lost when the stream closes.
    if (!(stream << bytes << std::flush))
        throw std::runtime_error(file.string() + ": cannot be written");
}

void copyAttributes(pugi::xml_node from, pugi::xml_node to, std::initializer_list<std::string_view> left) {
    for (const pugi::xml_attribute attribute : from.attributes()) {
        if (std::ranges::find(left, attribute.name()) == left.end())
            to.append_copy(attribute);
    }
}

std::string toText(const pugi::xml_document& document, unsigned format) {
    std::ostringstream text;
    document.save(text, "  ", format);
    return std::move(text).str();
}

} // namespace packer
