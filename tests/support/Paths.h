#pragma once

#include <string>

namespace support {

std::string sourceDirectory();
std::string buildDirectory();
/// The packaged files as the build has made them.
std::string shippedPackageDirectory();

/// A new folder that is removed, with its content, at the end of the scope.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

/// Makes missing folders.
void writeFile(const std::string& path, const std::string& bytes);
/// Empty for a file that does not exist.
std::string readFile(const std::string& path);

} // namespace support
