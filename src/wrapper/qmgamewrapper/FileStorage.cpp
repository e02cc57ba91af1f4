/*
 * Stores downloaded files in the storage directory and finds them again, both under the same
 * flattened name. A lookup that finds no stored file, or whose name leads outside the storage,
 * answers with the name itself.
 */
#include "wrapper/qmgamewrapper/FileStorage.h"

#include "runtime/core/Error.h"
#include "runtime/net/Url.h"

namespace wrapper {

using namespace runtime;

namespace {

// Replaces only the first of each kind: "a/b/c.png" becomes "a_b/c.png".
std::string flatten(std::string_view name) {
    return replaceFirst(replaceFirst(name, "/", "_"), "\\", "_");
}

} // namespace

Directory FileStorage::getStorageDirectory() {
    return Directory::storage();
}

void FileStorage::storeFile(std::string_view name, std::string_view bytes) {
    const Directory storage = getStorageDirectory();
    // Tests the name as given, since flattening would turn "../x" into the harmless-looking
    // ".._x".
    if (!storage.resolve(name))
        throw Error("\"" + std::string(name) + "\" is no name inside the storage", ErrorId::Security);
    storage.write(flatten(name), bytes);
}

std::string FileStorage::getFilePath(std::string_view name) {
    const Directory storage = getStorageDirectory();
    const std::string stored = flatten(name);
    if (!storage.resolve(name) || !storage.exists(stored))
        return std::string(name);
    return fileUrl(storage.resolve(stored).value());
}

FileSource FileStorage::getFileSource(std::string_view name) {
    return FileSource(std::string(name), getFilePath(name));
}

} // namespace wrapper
