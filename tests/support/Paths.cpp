/*
 * Gives tests their fixed folders, a scratch folder that cleans up after itself, and reading and
 * writing of whole files.
 */
#include "support/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace support {

std::string sourceDirectory() {
    return TESSAROON_SOURCE_DIR;
}

std::string buildDirectory() {
    return TESSAROON_BUILD_DIR;
}

std::string shippedPackageDirectory() {
    return buildDirectory() + "/share/tessaroon";
}

TemporaryDirectory::TemporaryDirectory() : path_(std::filesystem::temp_directory_path() / "tessaroon-XXXXXX") {
    // mkdtemp() overwrites the six X's in place, so path_ holds the template beforehand and the
    // folder's real name afterwards.
    if (!mkdtemp(path_.data()))
        throw std::runtime_error("Cannot make " + path_);
}

TemporaryDirectory::~TemporaryDirectory() {
    // With an error code remove_all() reports a failed removal without throwing, since an
    // exception must not leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace support
