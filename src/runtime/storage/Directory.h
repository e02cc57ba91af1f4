#pragma once

#include "runtime/core/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

/// The files in and below one folder. No name leads outside it: an absolute name, or one that climbs out through
/// "..", does not exist and cannot be written.
class Directory {
public:
    static constexpr std::int64_t MAX_FILE_SIZE = 128 << 20;

    explicit Directory(std::string path);

    /// The application's private storage, and the user's documents.
    static Directory storage();
    static Directory documents();
    /// The first of the package's folders that has this file.
    static std::optional<Directory> packageHolding(std::string_view name);

    const std::string& path() const { return path_; }
    /// The absolute path of a name; nothing for one that is empty or would lead outside.
    std::optional<std::string> resolve(std::string_view name) const;

    /// True for a file, not for a folder.
    bool exists(std::string_view name) const;
    /// Throws an Error when the file cannot be read or is larger than MAX_FILE_SIZE.
    Bytes read(std::string_view name) const;
    /// Makes missing folders, replaces the file atomically and syncs it: after a kill or a full disk the file holds
    /// the old or the new content. Throws an Error when it fails.
    void write(std::string_view name, std::string_view bytes) const;
    /// Throws an Error when a file that exists cannot be removed.
    void remove(std::string_view name) const;
    /// Throws an Error when it fails.
    void rename(std::string_view name, std::string_view newName) const;

private:
    std::string resolveOrThrow(std::string_view name) const;

    std::string path_;
};

/// Whether a relative name, taken from any folder, names something below that folder.
bool staysInside(std::string_view name);

} // namespace runtime
