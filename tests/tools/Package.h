#pragma once

#include <pugixml.hpp>

#include <QImage>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace packer::test {

/// A packed module, read with no help from the packer or the game.
class Package {
public:
    explicit Package(const std::filesystem::path& file);

    pugi::xml_node description() const { return description_.document_element(); }
    std::vector<std::string> assetNames() const;
    std::string entryOf(const std::string& asset) const;

    const std::string& bytes(const std::string& asset) const { return entries_.at(entryOf(asset)); }
    QImage picture(const std::string& asset) const;

private:
    std::map<std::string, std::string> entries_;
    pugi::xml_document description_;
};

} // namespace packer::test
