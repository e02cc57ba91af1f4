/*
 * Opens a zip archive held in memory with libzip and unpacks single entries on request. The
 * constructor checks the number of entries and the sizes they claim before anything is unpacked,
 * and lists the files. read() then holds an entry to its claimed size. libzip reads from bytes_
 * without a copy, so bytes_ must not change and has to outlive library_, which the order of the
 * members ensures.
 */
#include "runtime/storage/ZipArchive.h"

#include "runtime/core/Error.h"

#include <zip.h>

namespace runtime {

// Keeps libzip's types out of the header. The archive is only read, so it is discarded rather than
// closed with changes.
struct ZipArchive::Library {
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive{nullptr, zip_discard};
};

namespace {

constexpr zip_int64_t MAX_ENTRIES = 10000;
constexpr zip_uint64_t MAX_UNPACKED_BYTES = 256 << 20;

[[noreturn]] void reject(const std::string& reason) {
    throw Error("Bad archive: " + reason, ErrorId::Parse);
}

zip_t* openArchive(const Bytes& bytes) {
    // The 0 leaves the buffer with the caller: libzip will not free it.
    zip_source_t* const source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip_t* const archive = source && !bytes.empty() ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!archive) {
        // An opened archive owns its source; after a failure it is still ours to free. Null is
        // allowed here.
        zip_source_free(source);
        reject("it is cut short or no zip file");
    }
    return archive;
}

} // namespace

ZipArchive::ZipArchive(Bytes bytes) : bytes_(std::move(bytes)), library_(std::make_unique<Library>()) {
    library_->archive.reset(openArchive(bytes_));
    const zip_int64_t count = zip_get_num_entries(library_->archive.get(), 0);
    if (count > MAX_ENTRIES)
        reject("it has too many entries");

    // What the entries may still claim. Comparing before subtracting keeps the unsigned number
    // from wrapping: after an entry of 200 MiB, 56 MiB are left, and one of 100 MiB is rejected.
    zip_uint64_t room = MAX_UNPACKED_BYTES;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(library_->archive.get(), static_cast<zip_uint64_t>(index), 0, &entry) != 0)
            reject("its directory is damaged");
        if (entry.size > room)
            reject("it unpacks to an absurd size");
        room -= entry.size;
        // A name that ends in a slash is a folder. It is not listed, but counts towards
        // MAX_ENTRIES.
        if (!std::string_view(entry.name).ends_with('/'))
            entryNames_.emplace_back(entry.name);
    }
}

ZipArchive::~ZipArchive() = default;

const std::vector<std::string>& ZipArchive::entryNames() const {
    return entryNames_;
}

bool ZipArchive::has(std::string_view name) const {
    // The copy supplies the closing null that a string_view may lack. Folder entries are found
    // too, though entryNames() leaves them out.
    return zip_name_locate(library_->archive.get(), std::string(name).c_str(), 0) >= 0;
}

std::size_t ZipArchive::sizeOf(std::string_view name) const {
    zip_stat_t entry;
    return zip_stat(library_->archive.get(), std::string(name).c_str(), 0, &entry) == 0 ? entry.size : 0;
}

Bytes ZipArchive::read(std::string_view name) const {
    const std::string key(name);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(library_->archive.get(), key.c_str(), 0),
                                                                  zip_fclose);
    if (!file)
        reject("it has no readable entry " + key);

    // The second read must meet the end: that checks the checksum, and that the entry is no larger than it claims.
    Bytes content(sizeOf(name), '\0');
    char beyond = 0;
    // libzip returns -1 for an error, which fails either comparison. An empty entry passes with 0
    // from both reads.
    if (zip_fread(file.get(), content.data(), content.size()) != std::ssize(content) ||
        zip_fread(file.get(), &beyond, 1) != 0)
        reject("the entry " + key + " is damaged");
    return content;
}

} // namespace runtime
