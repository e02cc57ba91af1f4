#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace packer {

using Path = std::filesystem::path;

/// These throw `std::runtime_error`, naming the file, when it cannot be read, parsed or written.
std::string readFile(const Path& file);
pugi::xml_document readXml(const Path& file);
/// Creates the file's folder when it is missing.
void writeFile(const Path& file, std::string_view bytes);

/// Copies each attribute of `from` that `left` does not name.
void copyAttributes(pugi::xml_node from, pugi::xml_node to, std::initializer_list<std::string_view> left = {});
std::string toText(const pugi::xml_document& document, unsigned format = pugi::format_indent);

} // namespace packer
