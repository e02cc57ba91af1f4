/*
 * Checks that a stored file takes the place of the packaged one, and that names leading out of the
 * storage are refused. The tests store through storeFile and ask getFilePath, which hands the name
 * back unchanged while nothing is stored under it.
 */
#include "wrapper/qmgamewrapper/FileStorage.h"

#include "runtime/net/Url.h"
#include "support/AppTest.h"

namespace wrapper {
namespace {

using namespace runtime;

using StoredFiles = support::AppTest;

TEST_F(StoredFiles, OverridePackagedOnesUnderTheirFlattenedNames) {
    // Only the first slash or backslash becomes an underscore, so a/b/c is stored as a_b/c and a
    // subdirectory can remain.
    const std::pair<const char*, const char*> cases[] = {
        {"picker.qmm", "picker.qmm"}, {"game/1.qmm", "game_1.qmm"}, {"a/b/c", "a_b/c"}, {"x\\y\\z", "x_y\\z"}};
    for (const auto& [name, stored] : cases) {
        EXPECT_EQ(FileStorage::getFilePath(name), name);
        // The second text is shorter, so a write that did not truncate would leave the tail of
        // this one behind.
        FileStorage::storeFile(name, "old and longer");
        FileStorage::storeFile(name, "new");
        const std::string path = dataDirectory() + "/storage/" + stored;
        EXPECT_EQ(FileStorage::getFilePath(name), fileUrl(path));
        EXPECT_EQ(support::readFile(path), "new");
    }
}

TEST_F(StoredFiles, NeverLieOutsideTheStorage) {
    const std::string outside = dataDirectory() + "/secret";
    support::writeFile(outside, "kept");
    // The last of these stays inside as it is written, and climbs out only once it is flattened.
    for (const std::string& name : std::vector<std::string>{"../secret", outside, "a/b/../../secret"}) {
        EXPECT_THROW(FileStorage::storeFile(name, "x"), Error) << name;
        EXPECT_EQ(FileStorage::getFilePath(name), name);
    }
    EXPECT_EQ(support::readFile(outside), "kept");
}

} // namespace
} // namespace wrapper
