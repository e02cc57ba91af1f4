/*
 * Unpacks a whole zip archive into memory, then answers from its module.xml. An asset's name leads
 * to an entry name and that to the bytes, so several assets can share one entry.
 */
#include "Package.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace packer::test {

Package::Package(const std::filesystem::path& file) {
    // zip_discard() closes the archive without writing anything back.
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    if (!archive)
        throw std::runtime_error(file.string() + " is no archive");
    zip_stat_t entry;
    // The stat call fails for the first index past the end, which ends the loop.
    for (zip_uint64_t index = 0; zip_stat_index(archive.get(), index, 0, &entry) == 0; ++index) {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> stream(zip_fopen_index(archive.get(), index, 0),
                                                                        zip_fclose);
        std::string& bytes = entries_[entry.name] = std::string(entry.size, '\0');
        zip_fread(stream.get(), bytes.data(), bytes.size());
    }
    // at() throws for an archive that has no module.xml.
    description_.load_string(entries_.at("module.xml").c_str());
}

std::vector<std::string> Package::assetNames() const {
    std::vector<std::string> names;
    for (const pugi::xml_node asset : description().child("assets").children())
        names.emplace_back(asset.attribute("name").value());
    return names;
}

std::string Package::entryOf(const std::string& asset) const {
    // An unknown asset gives an empty string, because pugixml's null nodes can be asked further.
    return description().child("assets").find_child_by_attribute("name", asset.c_str()).attribute("entry").value();
}

QImage Package::picture(const std::string& asset) const {
    return QImage::fromData(QByteArray::fromStdString(bytes(asset)));
}

} // namespace packer::test
