#pragma once

#include "runtime/core/Text.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

/// A zip archive in memory.
class ZipArchive {
public:
    /// Throws an Error for data that is no whole archive, or that would unpack to an absurd size.
    explicit ZipArchive(Bytes bytes);
    ~ZipArchive();

    /// The files, in archive order.
    const std::vector<std::string>& entryNames() const;
    bool has(std::string_view name) const;
    /// Unpacked; 0 for an entry that is missing.
    std::size_t sizeOf(std::string_view name) const;
    /// Throws an Error for an entry that is missing or damaged.
    Bytes read(std::string_view name) const;

private:
    struct Library;

    Bytes bytes_;
    std::unique_ptr<Library> library_;
    std::vector<std::string> entryNames_;
};

} // namespace runtime
