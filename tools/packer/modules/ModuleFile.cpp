/*
 * Gathers a module's description and entries in memory and writes them as one zip archive. write()
 * opens the archive, queues `module.xml` and then the entries through add(), and closes it, which
 * is when libzip reads their bytes. Nothing here checks that an asset's entry name matches an
 * added entry; that is up to the caller.
 */
#include "packer/modules/ModuleFile.h"

#include <zip.h>

#include <memory>
#include <stdexcept>
#include <tuple>

namespace packer {
namespace {

// A fixed date keeps the clock out of the archive. DOS dates hold the years since 1980 from bit 9,
// the month from bit 5 and the day below, so this is 33.
constexpr zip_uint16_t firstDosDate = (1 << 5) | 1; ///< 1 January 1980.

/// `bytes` is read only when the archive is closed.
bool add(zip_t* archive, const std::string& name, const std::string& bytes) {
    // The last argument, 0, tells libzip not to free the bytes, which stay the caller's.
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> source(
        zip_source_buffer(archive, bytes.data(), bytes.size(), 0), zip_source_free);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0)
        return false;
    // Once zip_file_add succeeds the archive owns the source, and freeing it here as well would
    // free it twice. Before that, the unique_ptr frees it.
    std::ignore = source.release();
    // Pictures, sounds and fonts are compressed already; deflating them would only slow their loading.
    const zip_int32_t method = name.ends_with(".xml") ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
    return zip_set_file_compression(archive, index, method, 0) == 0 &&
           zip_file_set_dostime(archive, index, 0, firstDosDate, 0) == 0;
}

} // namespace

// addAsset() relies on the `assets` element made here.
ModuleFile::ModuleFile() {
    description_.append_child("module").append_child("assets");
}

pugi::xml_node ModuleFile::addAsset(const std::string& name, const std::string& kind, const std::string& entry) {
    pugi::xml_node asset = description().child("assets").append_child("asset");
    asset.append_attribute("name") = name.c_str();
    asset.append_attribute("kind") = kind.c_str();
    asset.append_attribute("entry") = entry.c_str();
    return asset;
}

void ModuleFile::write(const Path& file) const {
    // A bare file name has an empty parent path; making it absolute first gives a real folder to
    // create.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // Until the archive is closed, an exception leads to zip_discard, which drops what was queued.
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                           zip_discard);
    if (!archive)
        throw std::runtime_error(file.string() + ": cannot be written");
    const auto require = [&](bool done, const std::string& what) {
        if (!done)
            throw std::runtime_error(file.string() + ": " + what + ": " + zip_strerror(archive.get()));
    };

    // Must be a variable that outlives zip_close(), not a temporary in the call to add().
    const std::string description = toText(description_);
    require(add(archive.get(), "module.xml", description), "module.xml");
    for (const Entry& entry : entries_)
        require(add(archive.get(), entry.name, entry.bytes), entry.name);
    require(zip_close(archive.get()) == 0, "cannot be written");
    // A successful zip_close() has freed the handle already. After a failed one it is still valid,
    // for both zip_strerror() and zip_discard.
    std::ignore = archive.release();
}

} // namespace packer
