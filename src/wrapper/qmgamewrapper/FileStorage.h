#pragma once

#include "runtime/storage/Directory.h"
#include "runtime/storage/FileSource.h"

#include <string>
#include <string_view>

namespace wrapper {

/// Lets a downloaded file take the place of the packaged file of the same name. It is stored under its flattened
/// name, in which the first slash and the first backslash are each a "_".
class FileStorage {
public:
    static runtime::Directory getStorageDirectory();

    /// Throws an Error when the name would lead outside the storage, or the file cannot be written.
    static void storeFile(std::string_view name, std::string_view bytes);
    /// The address to load: that of the stored file when there is one, else `name` as it is.
    static std::string getFilePath(std::string_view name);
    /// The packaged file of that name, with the address of getFilePath().
    static runtime::FileSource getFileSource(std::string_view name);
};

} // namespace wrapper
