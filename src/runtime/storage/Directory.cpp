/*
 * Finds, reads, writes, removes and renames files below one folder. Each name goes through
 * resolve() before the disk is touched: for a name that leads outside, exists() answers false,
 * while the operations that throw raise a Security error. Failures of the file system itself
 * become InputOutput errors that carry the name as the caller gave it. The folders of storage(),
 * documents() and packageHolding() come from the running Application, which must exist by then.
 */
#include "runtime/storage/Directory.h"

#include "runtime/core/Error.h"
#include "runtime/system/Application.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <filesystem>

namespace runtime {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(std::string_view action, std::string_view name, const std::string& reason) {
    throw Error("Cannot " + std::string(action) + " " + std::string(name) + ": " + reason, ErrorId::InputOutput);
}

/// A rename lasts through a power cut only once its folder has been synced.
void syncFolder(const fs::path& folder) {
    // A failure is ignored, as the new file is already in place by then.
    if (const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

// Judges the text of the name alone, so the file need not exist. "a/../b" becomes "b" and passes;
// "a/../../b" becomes "../b" and "a/.." becomes ".", and both are refused. A null character is
// refused because system calls would end the path there.
bool staysInside(std::string_view name) {
    const fs::path normal = fs::path(name).lexically_normal();
    return !normal.empty() && normal.is_relative() && normal != "." && *normal.begin() != ".." &&
           name.find('\0') == std::string_view::npos;
}

Directory::Directory(std::string path) : path_(std::move(path)) {}

Directory Directory::storage() {
    return Directory(Application::current().options().dataDirectory + "/storage");
}

Directory Directory::documents() {
    return Directory(Application::current().options().documentsDirectory);
}

std::optional<Directory> Directory::packageHolding(std::string_view name) {
    for (const std::string& folder : Application::current().options().packageDirectories) {
        if (Directory directory(folder); directory.exists(name))
            return directory;
    }
    return std::nullopt;
}

std::optional<std::string> Directory::resolve(std::string_view name) const {
    if (!staysInside(name))
        return std::nullopt;
    return (path_ / fs::path(name).lexically_normal()).string();
}

std::string Directory::resolveOrThrow(std::string_view name) const {
    const auto path = resolve(name);
    if (!path)
        throw Error("The name " + std::string(name) + " leads outside its folder", ErrorId::Security);
    return *path;
}

bool Directory::exists(std::string_view name) const {
    const auto path = resolve(name);
    // With an error code the query does not throw; a file that cannot be examined counts as
    // missing.
    std::error_code ignored;
    return path && fs::is_regular_file(*path, ignored);
}

Bytes Directory::read(std::string_view name) const {
    QFile file(QFile::decodeName(resolveOrThrow(name).c_str()));
    // Comes before opening, so that a folder is reported like a missing file.
    if (!exists(name))
        fail("read", name, "No such file");
    if (!file.open(QIODevice::ReadOnly))
        fail("read", name, file.errorString().toStdString());
    const qint64 size = file.size();
    // Checked before the memory is allocated; a file of exactly 128 MiB still passes.
    if (size > MAX_FILE_SIZE)
        fail("read", name, "The file is too large");

    Bytes bytes(static_cast<std::size_t>(size), '\0');
    // A file that has shrunk since size() was asked yields fewer bytes, and fails here too.
    if (file.read(bytes.data(), size) != size)
        fail("read", name, file.errorString().toStdString());
    return bytes;
}

void Directory::write(std::string_view name, std::string_view bytes) const {
    const fs::path path = resolveOrThrow(name);
    std::error_code problem;
    // The returned bool is false when the folder is already there, so only the error code tells of
    // a failure.
    if (fs::create_directories(path.parent_path(), problem); problem)
        fail("write", name, problem.message());

    // Unbuffered, because commit() does not notice when its own last flush meets a full disk.
    QSaveFile file(QFile::decodeName(path.c_str()));
    const auto size = static_cast<qint64>(bytes.size());
    // The order matters: the bytes go to a temporary file and are synced before commit() renames
    // it over the old one. If an earlier step fails, commit() is not reached and the old file
    // stays.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes.data(), size) != size ||
        ::fsync(file.handle()) != 0 || !file.commit())
        fail("write", name, file.errorString().toStdString());
    syncFolder(path.parent_path());
}

void Directory::remove(std::string_view name) const {
    std::error_code problem;
    // A missing file sets no error, so removing it succeeds quietly.
    if (fs::remove(resolveOrThrow(name), problem); problem)
        fail("remove", name, problem.message());
}

void Directory::rename(std::string_view name, std::string_view newName) const {
    std::error_code problem;
    // A file that already has the new name is replaced. Unlike write(), this makes no missing
    // folders.
    if (fs::rename(resolveOrThrow(name), resolveOrThrow(newName), problem); problem)
        fail("rename", name, problem.message());
}

} // namespace runtime
